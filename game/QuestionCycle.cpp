/*
 * Keeps the questions coming: a word is looked up, one letter of it is hidden, its meaning is put
 * in place and the question starts to fall. The fall ends in spriteMoveFinished, which asks the
 * next question as soon as questionLabels is empty. The two methods drive each other in this way
 * until the lookup returns an empty word, when the panel is shown instead.
 */
#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Label.h"
#include "game/Counters.h"
#include "game/GameLook.h"
#include "game/HiddenLetterDraw.h"
#include "game/QuilloryT.h"
#include "scenes/SelectionGlobals.h"

namespace {
constexpr float kTextSize = 25;
constexpr float kFallSeconds = 22;
}  // namespace

void QuilloryT::GenerateQutionLabel() {
  game::countUp(totalCount);
  ClassDateStruct record;
  record = getWordDate(iGrade, iLevel, wordIndex);
  ++wordIndex;
  RefreshCurrentState();

  engine::Director& director = engine::Director::instance();
  // With 20 words per chapter, index 20 is the first one past the words and ends the run here; the
  // lookup below then uses index 21.
  if (record.word.empty()) {
    // The end of the chapter. The further lookup only leaves its traces in the counts that
    // the panel reads; the last meaning and hidden letter stay as they are.
    record = getWordDate(iGrade, iLevel, wordIndex);
    ++wordIndex;
    director.pause();
    showScoreSelectLevel();
    return;
  }

  const std::string& word = record.word;
  const std::size_t position = game::drawHiddenPosition(word);
  hiddenLetter = std::string(1, word[position]);
  // Only the stored answer is lower-cased: if the 'T' of "Tea" is hidden, 't' is expected, while
  // the question is built from the word as written.
  hiddenLetter = std::string(1, ConverChar(hiddenLetter.c_str()));
  const std::string question = game::questionText(word, position);

  const engine::Size window = director.winSize();
  removeChildByTag(kMeaningTag);
  engine::Label* meaning =
      engine::Label::createWithSystemFont(record.meaning, game::look::kTextFont, kTextSize, {200, 150},
                                          engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
  meaning->setPosition(0.5f * window.width, 0.7f * window.height);
  addChild(meaning, 0, kMeaningTag);

  engine::Label* label =
      engine::Label::createWithSystemFont(question, game::look::kTextFont, kTextSize, {150, 150},
                                          engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
  label->setPosition(0.5f * window.width, 0.7f * window.height - 20);
  addChild(label, 0, kQuestionTag);
  // The label must be listed before its fall ends, since an empty questionLabels is what triggers
  // the next question.
  questionLabels->append(label);
  label->runAction(
      engine::Sequence::create({engine::MoveTo::create(kFallSeconds, {0.5f * window.width, 0.05f * window.height}),
                                engine::CallFuncN::create([this](engine::Node* node) { spriteMoveFinished(node); })}));
}

char QuilloryT::ConverChar(const char* text) {
  const char first = text[0];
  return first >= 'A' && first <= 'Z' ? static_cast<char>(first - 'A' + 'a') : first;
}

// The tag is read before removeChild, which may free the node. A letter that finishes while a
// question is still falling is just removed, because the list is not empty.
void QuilloryT::spriteMoveFinished(engine::Node* node) {
  if (node->tag() == kQuestionTag) questionLabels->remove(node);
  if (node->tag() == kLetterTag) letterLabels->remove(node);
  removeChild(node);
  if (questionLabels->empty()) GenerateQutionLabel();
}
