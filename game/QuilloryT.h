#pragma once

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "words/CDataWordChild.h"
#include "words/ClassDateStruct.h"
#include "words/graduate/CDataWordGraduate.h"
#include "words/high/CDataWordCollegeThree.h"
#include "words/school/CDataWordMiddleOne.h"
#include "words/school/CDataWordMiddleThree.h"
#include "words/school/CDataWordMiddleTwo.h"
#include "words/school/CDataWordPrimaryFive.h"
#include "words/school/CDataWordPrimaryFour.h"
#include "words/school/CDataWordPrimaryOne.h"
#include "words/school/CDataWordPrimarySix.h"
#include "words/school/CDataWordPrimaryThree.h"
#include "words/school/CDataWordPrimaryTwo.h"

// The spelling game: the meaning of a word and the word with one letter hidden fall down the
// screen while the learner sends letters up from an on-screen keyboard. One layer, shown in a
// scene of its own; it holds every word bank, so creating a game builds the whole vocabulary.
//
// The operations are spread over files by topic: the lookup (WordLookup.cpp), the question
// cycle (QuestionCycle.cpp), letters and the hit test (Letters.cpp), keyboard and buttons
// (Controls.cpp), hint, flower and counter lines (Feedback.cpp), the end-of-chapter panel
// (ChapterPanel.cpp) and the progress file (ProgressFile.cpp).
class QuilloryT : public engine::Layer {
 public:
  // Node tags of the game's children.
  static constexpr int kQuestionTag = 1;
  static constexpr int kLetterTag = 2;
  static constexpr int kCounterLabelTag = 100;
  static constexpr int kCounterIconTag = 101;
  static constexpr int kMeaningTag = 199;
  static constexpr int kPanelTag = 200;
  static constexpr int kFirstCounterLineTag = 201;
  static constexpr int kTitleTag = 209;

  // A new scene holding a new game; an empty scene when the game cannot be built.
  static engine::Scene* createScene();
  // A new, initialised game handed to the deferred release, or null.
  static QuilloryT* create();

  ~QuilloryT() override;
  // The per-frame hit test between the falling question and the letters in flight.
  void update(float elapsed) override;
  bool init() override;
  // Leaving the app from a game keeps its counts, as "back" does.
  void onApplicationQuit() override;

  // --- bank lookup
  ClassDateStruct getWordDate(int bankType, int chapter, int index);

  // --- question cycle
  void GenerateQutionLabel();
  // The first byte of text, lower-cased when it is an ASCII capital.
  static char ConverChar(const char* text);
  // The last step of every fall, flight and blink: removes the node and, when no question is
  // left, asks the next one.
  void spriteMoveFinished(engine::Node* node);

  // --- letters
  void GenerateAnswerChar(const std::string& letter);
  void MoveCharBackWard(engine::Node* question, const std::string& letter);
  void callbackRemoveNodeWhenDidAction(engine::Node* node);

  // --- keyboard and buttons
  void CharSort();
  void CallbackMainSence(engine::Ref* sender);
  void CallbackPauseSence(engine::Ref* sender);
  void CallbackStartSence(engine::Ref* sender);
  void CallbackTip(engine::Ref* sender);
  void callbackA(engine::Ref* sender);
  void callbackB(engine::Ref* sender);
  void callbackC(engine::Ref* sender);
  void callbackD(engine::Ref* sender);
  void callbackE(engine::Ref* sender);
  void callbackF(engine::Ref* sender);
  void callbackG(engine::Ref* sender);
  void callbackH(engine::Ref* sender);
  void callbackI(engine::Ref* sender);
  void callbackJ(engine::Ref* sender);
  void callbackK(engine::Ref* sender);
  void callbackL(engine::Ref* sender);
  void callbackM(engine::Ref* sender);
  void callbackN(engine::Ref* sender);
  void callbackO(engine::Ref* sender);
  void callbackP(engine::Ref* sender);
  void callbackQ(engine::Ref* sender);
  void callbackR(engine::Ref* sender);
  void callbackS(engine::Ref* sender);
  void callbackT(engine::Ref* sender);
  void callbackU(engine::Ref* sender);
  void callbackV(engine::Ref* sender);
  void callbackW(engine::Ref* sender);
  void callbackX(engine::Ref* sender);
  void callbackY(engine::Ref* sender);
  void callbackZ(engine::Ref* sender);

  // --- hint, flower and counter lines
  void ProcessTip(const std::string& letter);
  void GenerateGlodAnimation(engine::Vec2 start);
  void spriteMoveFinishedScore(engine::Node* flower);
  void RefreshCurrentState();

  // --- end-of-chapter panel
  void showScoreSelectLevel();
  void RepeatLevelCallback(engine::Ref* sender);
  void NextLevelCallback(engine::Ref* sender);

  // --- progress file
  bool ReadIniNumber();
  bool WriteIniNumber();

  // The game's state. Lifetime counters are saved by "back"; chapter counters start again
  // with every run of a chapter.
  engine::RefPtr<engine::Array> questionLabels;  // the falling question, at most one
  engine::RefPtr<engine::Array> letterLabels;    // letters in flight, in the order sent
  std::string hiddenLetter;                      // the byte to send, lower case
  int totalCount = 0;                            // questions asked, chapter ends included
  int tipCount = 0;
  int correctCount = 0;  // flowers that reached the icon
  int answerCount = 0;   // letters sent
  int remainCount = 0;   // words left in the chapter, the current one included
  int curTipCount = 0;
  int curCorrectCount = 0;
  int curAnswerCount = 0;
  CDataWordChild childWords;
  CDataWordPrimaryOne primaryOneWords;
  CDataWordPrimaryTwo primaryTwoWords;
  CDataWordPrimaryThree primaryThreeWords;
  CDataWordPrimaryFour primaryFourWords;
  CDataWordPrimaryFive primaryFiveWords;
  CDataWordPrimarySix primarySixWords;
  CDataWordMiddleOne middleOneWords;
  CDataWordMiddleTwo middleTwoWords;
  CDataWordMiddleThree middleThreeWords;
  CDataWordCollegeThree collegeThreeWords;
  CDataWordGraduate graduateWords;
  int curChapterCount = 0;     // chapters of the bank that the last lookup selected
  int curWordsPerChapter = 0;  // words per chapter of that bank

 private:
  // Calls visit with the bank of that type; false for a type outside 1 to 12.
  template <class Visit>
  bool withBank(int bankType, Visit&& visit) const;
  template <class Bank>
  ClassDateStruct readSlot(const Bank& bank, int chapter, int index);

  void hitQuestion(engine::Node* question, engine::Node* letter);
  void missQuestion(engine::Node* question, engine::Node* letter, std::size_t letterIndex);
  // What both panel buttons do; `nextChapter` also moves on to the following chapter.
  void restartChapter(bool nextChapter);
};
