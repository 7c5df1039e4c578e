/*
 * Sends typed letters up the screen and settles what happens when they meet a question.
 * GenerateAnswerChar() puts each letter both in the tree, to be drawn, and in letterLabels, to be
 * tested; update() compares the boxes every frame and passes a meeting to hitQuestion() or
 * missQuestion(). Both take the letter out of the list and the tree, so it counts against one
 * question only.
 */
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Runtime.h"
#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Label.h"
#include "game/Counters.h"
#include "game/GameLook.h"
#include "game/QuilloryT.h"

namespace {
constexpr float kLetterSize = 48;
constexpr float kThrownLetterSize = 36;
constexpr double kFlightSeconds = 0.3;
constexpr double kBlinkSeconds = 0.5;
constexpr int kBlinks = 3;
constexpr float kShakeDistance = 3;
constexpr double kShakeStepSeconds = 0.08;
constexpr int kShakes = 2;
constexpr int kThrownTurns = 15;  // one a second: the thrown letter is removed 15 s after the miss
}  // namespace

// The answer is counted at the key press, whether or not the letter ever meets a question.
void QuilloryT::GenerateAnswerChar(const std::string& letter) {
  game::countUp(answerCount);
  game::countUp(curAnswerCount);
  RefreshCurrentState();

  const engine::Size window = engine::Director::instance().winSize();
  engine::Label* label = engine::Label::createWithFontName(letter, game::look::kCounterFont, kLetterSize);
  label->setPosition(0.5f * window.width, 0.05f * window.height);
  // The name carries the letter for the comparison in update().
  label->setName(letter);
  addChild(label, 0, kLetterTag);
  letterLabels->append(label);
  // In a window 800 high the letter climbs from y = 40 to y = 720 in 0.3 s.
  label->runAction(
      engine::Sequence::create({engine::MoveTo::create(kFlightSeconds, {0.5f * window.width, 0.9f * window.height}),
                                engine::CallFuncN::create([this](engine::Node* node) { spriteMoveFinished(node); })}));
  engine::Audio::playEffect(game::look::kLetterSound, false, 1.0f, 0.0f, 1.0f);
}

void QuilloryT::update(float) {
  // Questions that a hit creates in this walk are first tested in the next frame.
  std::vector<engine::RefPtr<engine::Node>> questions;
  for (std::size_t i = 0; i < questionLabels->count(); ++i)
    questions.emplace_back(questionLabels->atAs<engine::Node>(i));

  // The walk uses its own references, because hitQuestion() changes questionLabels while it goes
  // on.
  for (const engine::RefPtr<engine::Node>& question : questions) {
    std::size_t i = 0;
    while (i < letterLabels->count()) {
      engine::Node* letter = letterLabels->atAs<engine::Node>(i);
      if (!question->boundingBox().intersectsRect(letter->boundingBox())) {
        ++i;
        continue;
      }
      // A hit ends the tests for this question, which has left the list along with the letter.
      // After a miss the same question goes on to the remaining letters.
      if (letter->name() == hiddenLetter) {
        hitQuestion(question.get(), letter);
        break;
      }
      // The next letter now stands at the same index.
      missQuestion(question.get(), letter, i);
    }
  }
}

void QuilloryT::hitQuestion(engine::Node* question, engine::Node* letter) {
  // The references keep both nodes alive through this method, after the list and the tree have let
  // go of them.
  const engine::RefPtr<engine::Node> keepQuestion(question);
  const engine::RefPtr<engine::Node> keepLetter(letter);
  questionLabels->remove(question);
  letterLabels->remove(letter);
  // Started before the question is centred again below, so the flower rises from where the hit
  // took place.
  GenerateGlodAnimation(question->position());
  // Ends the question's movement and any shake, so that only the blinking runs.
  question->stopAllActions();
  question->runAction(
      engine::Sequence::create({engine::Blink::create(kBlinkSeconds, kBlinks),
                                engine::CallFuncN::create([this](engine::Node* node) { spriteMoveFinished(node); })}));
  removeChild(letter);
  question->setPosition(0.5f * engine::Director::instance().visibleSize().width, question->position().y);
  // The question left the list above, so an empty list means that none is waiting for an answer.
  if (questionLabels->empty()) GenerateQutionLabel();
}

void QuilloryT::missQuestion(engine::Node* question, engine::Node* letter, std::size_t letterIndex) {
  const engine::RefPtr<engine::Node> keepLetter(letter);
  // A shake ends 3 units to the right of where it began, so x is set back before the thrown letter
  // and the new shake take their places from it.
  question->setPosition(0.5f * engine::Director::instance().visibleSize().width, question->position().y);
  MoveCharBackWard(question, letter->name());
  letterLabels->removeAt(letterIndex);
  removeChild(letter);

  const engine::Vec2 at = question->position();
  // Two rounds of two moves at 0.08 s each: the shake lasts 0.32 s.
  question->runAction(engine::Repeat::create(
      engine::Sequence::create({engine::MoveTo::create(kShakeStepSeconds, {at.x - kShakeDistance, at.y}),
                                engine::MoveTo::create(kShakeStepSeconds, {at.x + kShakeDistance, at.y})}),
      kShakes));
}

void QuilloryT::MoveCharBackWard(engine::Node* question, const std::string& letter) {
  engine::Label* thrown = engine::Label::createWithSystemFont(letter, game::look::kThrownFont, kThrownLetterSize);
  addChild(thrown, 0);
  const engine::Vec2 at = question->position();
  // Centres the letter on the question's width: widths of 200 and 20 put it 90 to the right of the
  // question's position.
  thrown->setPosition(at.x + (question->contentSize().width - thrown->contentSize().width) * 0.5f, at.y);

  // Off to a side edge, at a height in the upper half of the window, turning either way.
  const engine::Size window = engine::Director::instance().winSize();
  const float targetX = engine::runtime::lrand48() % 2 != 0 ? 0.0f : window.width;
  // lrand48() gives 31 bits, so this scale yields 0 to 0.5 and the target lies between half and
  // full window height. A draw of 2^30 gives 0.25, which is y = 600 in a window 800 high.
  const float height = static_cast<float>(engine::runtime::lrand48()) * 0x1p-32f;
  const float targetY = (height + 0.5f) * window.height;
  const float turn = engine::runtime::lrand48() % 2 != 0 ? 360.0f : -360.0f;

  thrown->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::MoveTo::create(1, {targetX, targetY}),
                              engine::Repeat::create(engine::RotateBy::create(1, turn), kThrownTurns),
                              engine::FadeOut::create(1)}),
       engine::CallFuncN::create([this](engine::Node* node) { callbackRemoveNodeWhenDidAction(node); })}));
}

// Ends both hints and thrown letters. The node is not touched after its removal, which may destroy
// it, and without a question there is nothing to resume.
void QuilloryT::callbackRemoveNodeWhenDidAction(engine::Node* node) {
  if (node) removeChild(node);
  // Lifts the pause that a hint puts on the question.
  if (engine::Node* question = getChildByTag(kQuestionTag)) question->resume();
}
