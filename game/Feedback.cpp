/*
 * Gives the player feedback: a hint that flies to the question, a flower that flies to the counter
 * icon, and the text lines that show the counts. A hit starts GenerateGlodAnimation(), and only
 * when its flower lands does spriteMoveFinishedScore() add to the correct counts and redraw the
 * texts. Nodes are found again by tag, so each text is removed before its successor is added under
 * the same tag.
 */
#include <array>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/Counters.h"
#include "game/GameLook.h"
#include "game/QuilloryT.h"
#include "scenes/ScreenParts.h"
#include "scenes/SelectionGlobals.h"

namespace {

constexpr float kHintSize = 36;
constexpr float kHintStartScale = 8;
constexpr double kHintSeconds = 0.5;
constexpr float kFlowerScale = 0.4f;
constexpr float kTitleSize = 16;
constexpr float kLineSize = 12;

// The counter lines beside the title, tags 201 to 208 in order.
struct CounterLine {
  // Must hold exactly one int conversion, since formatted() passes it a single int.
  const char* format;
  // A member pointer, so each refresh reads the counter's value at that moment.
  int QuilloryT::*value;
  float widthFraction;
  float below;  // under the top of the visible height
};
// The left column holds the running totals, the right one the counters that restartChapter() sets
// to zero. The index gives the tag: the sixth entry, the current tip count, has tag 206. An entry
// put in the middle shifts the tags after it.
constexpr std::array<CounterLine, 8> kCounterLines{{
    {"Total count:%d", &QuilloryT::totalCount, 0.1f, 20},
    {"Tip count:%d", &QuilloryT::tipCount, 0.1f, 40},
    {"Correct count:%d", &QuilloryT::correctCount, 0.1f, 60},
    {"Answer count:%d", &QuilloryT::answerCount, 0.1f, 80},
    {"Current remain  count:%d", &QuilloryT::remainCount, 0.8f, 20},
    {"Current tip count:%d", &QuilloryT::curTipCount, 0.8f, 40},
    {"Current correct count:%d", &QuilloryT::curCorrectCount, 0.8f, 60},
    {"Current answer count:%d", &QuilloryT::curAnswerCount, 0.8f, 80},
}};

}  // namespace

// Without a question on screen nothing is shown and no tip is counted.
void QuilloryT::ProcessTip(const std::string& letter) {
  // The first node tagged as a question, which may be one still blinking after its hit.
  engine::Node* question = getChildByTag(kQuestionTag);
  if (!question) return;

  engine::Label* hint = engine::Label::createWithSystemFont(letter, game::look::kThrownFont, kHintSize);
  hint->setColor(game::look::kHintColor);
  addChild(hint, 0);
  // Holds the question still, because the hint's target is its position read once below.
  // callbackRemoveNodeWhenDidAction() resumes it at the end of the hint's flight.
  question->pause();
  const float windowHeight = engine::Director::instance().winSize().height;
  hint->setPosition(question->position().x, windowHeight - question->contentSize().height);
  hint->setScale(kHintStartScale);
  // Moving, shrinking from 8 times the size to normal and fading run together for half a second;
  // the removal follows only when they are done.
  hint->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::MoveTo::create(kHintSeconds, question->position()),
                              engine::ScaleTo::create(kHintSeconds, 1), engine::FadeOut::create(kHintSeconds)}),
       engine::CallFuncN::create([this](engine::Node* node) { callbackRemoveNodeWhenDidAction(node); })}));

  game::countUp(tipCount);
  game::countUp(curTipCount);
}

void QuilloryT::GenerateGlodAnimation(engine::Vec2 start) {
  const engine::Node* icon = getChildByTag(kCounterIconTag);
  const engine::Vec2 target = icon ? icon->position() : engine::Vec2{};

  // Without its image the flower still flies, unseen, so that the reward is not lost.
  engine::Node* flower = engine::Sprite::create(game::look::kFlowerImage);
  if (!flower) flower = engine::Node::create();
  addChild(flower, 0);
  flower->setPosition(start);
  // Growing takes 0.5 s and flying 1 s, so the reward is counted about 1.5 s after the hit.
  flower->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.5, kFlowerScale), engine::MoveTo::create(1.0, target),
       engine::CallFuncN::create([this](engine::Node* node) { spriteMoveFinishedScore(node); })}));
  engine::Audio::playEffect(game::look::kFlowerSound, false, 1.0f, 0.0f, 1.0f);
}

void QuilloryT::spriteMoveFinishedScore(engine::Node* flower) {
  if (engine::Node* icon = getChildByTag(kCounterIconTag)) icon->runAction(engine::RotateBy::create(1, 360));
  removeChild(flower);
  // Counted before the texts are rebuilt, so that they show the new values.
  game::countUp(correctCount);
  game::countUp(curCorrectCount);
  RefreshCurrentState();

  // The new text is longer than "flower:"; it keeps the old label's centre, the icon stays.
  engine::Vec2 at;
  if (engine::Node* old = getChildByTag(kCounterLabelTag)) {
    // Copied before the removal, which may destroy the old label.
    at = old->position();
    removeChild(old);
  }
  // Five digits at least: 42 reads "flower:00042", and 100000 simply takes a sixth digit.
  addChild(screens::makeCentredText(game::look::formatted("flower:%05d", correctCount), game::look::kCounterFont,
                                    game::look::kCounterFontSize, at),
           1, kCounterLabelTag);
}

void QuilloryT::RefreshCurrentState() {
  const engine::Size visible = engine::Director::instance().visibleSize();

  removeChildByTag(kTitleTag);
  char chapterAndWord[96];
  // The fixed text takes 27 bytes and each int at most 11, so the buffer holds every result.
  std::snprintf(chapterAndWord, sizeof chapterAndWord, " vocabulary %d Chapter  %d word", iLevel, wordIndex);
  // A title of 40 bytes on a visible width of 1000 is centred at x = 40 + 100 = 140.
  const std::string title = strGrde + chapterAndWord;
  // A longer caption moves the title right: its x counts the title's bytes as units.
  addChild(screens::makeCentredText(title, game::look::kCounterFont, kTitleSize,
                                    {static_cast<float>(title.size()) + 0.1f * visible.width, visible.height}),
           1, kTitleTag);

  for (std::size_t i = 0; i < kCounterLines.size(); ++i) {
    const CounterLine& line = kCounterLines[i];
    const int tag = kFirstCounterLineTag + static_cast<int>(i);
    removeChildByTag(tag);
    addChild(screens::makeCentredText(game::look::formatted(line.format, this->*line.value), game::look::kCounterFont,
                                      kLineSize, {line.widthFraction * visible.width, visible.height - line.below}),
             1, tag);
  }
}
