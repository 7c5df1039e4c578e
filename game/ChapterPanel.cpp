/*
 * Shows the result of a finished chapter on a coloured panel and starts the next round from its
 * buttons. The panel reads the current counters, and both buttons end in restartChapter(), which
 * clears those counters, takes the panel away and resumes the Director. The running totals are
 * left alone.
 */
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "game/GameLook.h"
#include "game/QuilloryT.h"
#include "scenes/ScreenParts.h"
#include "scenes/SelectionGlobals.h"

namespace {
constexpr float kGradeLineSize = 18;
constexpr float kPanelTextSize = 12;
constexpr float kPraiseAbove = 0.9f;  // share of the chapter's words rewarded
}  // namespace

void QuilloryT::showScoreSelectLevel() {
  const engine::Size visible = engine::Director::instance().visibleSize();

  // Every chapter end lays its own panel; an older one stays beneath.
  engine::LayerColor* panel =
      engine::LayerColor::create(game::look::kPanelColor, 0.5f * visible.width, 0.4f * visible.height);
  if (!panel) return;
  panel->setPosition(0.25f * visible.width, visible.height / 3);
  addChild(panel, 10, kPanelTag);
  const engine::Size size = panel->contentSize();
  // Turns fractions of the panel into its own coordinates, as its children are placed from its
  // lower-left corner. On a 500 by 240 panel, at(0.5, 0.9) is (250, 216).
  const auto at = [size](float x, float y) { return engine::Vec2{x * size.width, y * size.height}; };
  const auto addLine = [&](const std::string& text, float textSize, engine::Vec2 centre) {
    panel->addChild(screens::makeCentredText(text, game::look::kCounterFont, textSize, centre));
  };
  const auto addButton = [&](const char* text, void (QuilloryT::*callback)(engine::Ref*), engine::Vec2 centre) {
    engine::Label* label = engine::Label::createWithSystemFont(text, game::look::kPanelButtonFont, kPanelTextSize);
    // The inner lambda copies the member pointer because it outlives this call. When no menu comes
    // back, the panel goes without that button.
    if (engine::Menu* menu = screens::makeButton(
            label, [this, callback](engine::Ref* sender) { (this->*callback)(sender); }, centre))
      panel->addChild(menu);
  };

  if (iLevel > curChapterCount) addLine("本年级英语词汇已经训练完毕！", kGradeLineSize, at(0.5f, 0.9f));
  addLine(game::look::formatted("Current tip count:%d", curTipCount), kPanelTextSize, at(0.5f, 0.7f));
  addLine(game::look::formatted("Current correct count:%d", curCorrectCount), kPanelTextSize, at(0.5f, 0.6f));
  addLine(game::look::formatted("Current answer count:%d", curAnswerCount), kPanelTextSize, at(0.5f, 0.5f));

  // Rated against the bank's full chapter, however many words the chapter showed.
  const float rating =
      curWordsPerChapter >= 1 ? static_cast<float>(curCorrectCount) / static_cast<float>(curWordsPerChapter) : 0.0f;
  // The comparison is strict: 9 of 10 words gives exactly 0.9f and only the encouragement, 10 of
  // 10 gives the praise. A chapter size below 1 rates 0 instead of dividing by zero.
  addLine(rating > kPraiseAbove ? "你很棒！继续加油！" : "继续努力啊！", kPanelTextSize, at(0.5f, 0.4f));

  addButton("再来学习一次", &QuilloryT::RepeatLevelCallback, at(0.2f, 0.2f));
  // The same test guards the increment in restartChapter(), so the button appears only while there
  // is a chapter to move to.
  if (iLevel < curChapterCount) addButton("进入下一关", &QuilloryT::NextLevelCallback, at(0.7f, 0.2f));
}

void QuilloryT::RepeatLevelCallback(engine::Ref*) { restartChapter(false); }

void QuilloryT::NextLevelCallback(engine::Ref*) { restartChapter(true); }

void QuilloryT::restartChapter(bool nextChapter) {
  wordIndex = 0;
  remainCount = curTipCount = curCorrectCount = curAnswerCount = 0;
  removeChildByTag(kPanelTag);
  // Raised before a question may be made below, so GenerateQutionLabel() already finds the new
  // chapter in iLevel.
  if (nextChapter && iLevel < curChapterCount) ++iLevel;
  // Made while the engine still stands, the first question starts to fall on the resume.
  if (questionLabels->empty()) GenerateQutionLabel();
  engine::Director::instance().resume();
}
