/*
 * Lays out the main menu from one table and turns a tap into a change of scene or the end of the
 * app. init walks the table and makes one button for each row, bound to the member function the
 * row names. The level callbacks all go through chooseLevel, which fills the selection globals
 * before it opens the chapter grid. A new level therefore needs a table row, a callback and values
 * the grid accepts.
 */
#include "scenes/HelloWorld.h"

#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "scenes/CVostrelAbout.h"
#include "scenes/LevelSelect.h"
#include "scenes/ScreenParts.h"
#include "scenes/SelectionGlobals.h"

namespace {

// One item of the menu. Its centre is (W / 550 * column, H / 450 * row) on a visible area of
// W x H; its font size is the item font size times `sizeFactor`.
struct MenuEntry {
  const char* text;
  float column;
  float row;
  // A pointer to member holds no object; init pairs it with this scene when it makes the button.
  void (HelloWorld::*callback)(engine::Ref*);
  double sizeFactor;
};

// Column centres on the 550-wide grid, not pixels: on a visible width of 1024, 150 becomes about
// 279 and 380 about 707.
constexpr float kLeft = 150;
constexpr float kRight = 380;

constexpr MenuEntry kMenuEntries[] = {
    {"少儿入门级英语词汇", kLeft, 360, &HelloWorld::ChildWordCallback, 1.0},
    {"小学一年级英语词汇", kLeft, 310, &HelloWorld::PrimaryWordCallbackOne, 1.0},
    {"小学二年级英语词汇", kLeft, 260, &HelloWorld::PrimaryWordCallbackTwo, 1.0},
    {"小学三年级英语词汇", kLeft, 210, &HelloWorld::PrimaryWordCallbackThree, 1.0},
    {"小学四年级英语词汇", kLeft, 160, &HelloWorld::PrimaryWordCallbackFour, 1.0},
    {"小学五年级英语词汇", kLeft, 110, &HelloWorld::PrimaryWordCallbackFive, 1.0},
    {"小学六年级英语词汇", kLeft, 60, &HelloWorld::PrimaryWordCallbackSix, 1.0},
    {"       关  于...", kLeft, 10, &HelloWorld::menuAboutCallback, 1.2},
    {"初中一年级英语词汇", kRight, 360, &HelloWorld::MiddleWordCallbackOne, 1.0},
    {"初中二年级英语词汇", kRight, 310, &HelloWorld::MiddleWordCallbackTwo, 1.0},
    {"初中三年级英语词汇", kRight, 260, &HelloWorld::MiddleWordCallbackThree, 1.0},
    {"高中英语词汇汇总", kRight, 210, &HelloWorld::HightWordCallbackThree, 1.0},
    {"大学英语词汇汇总", kRight, 160, &HelloWorld::CollegeWordCallbackTwo, 1.0},
    {"四六级英语词汇", kRight, 110, &HelloWorld::CollegeWordCallbackThree, 1.0},
    {"研究生英语词汇", kRight, 60, &HelloWorld::GraduateWordCallback, 1.0},
    {"       退   出", kRight, 10, &HelloWorld::menuCloseCallback, 1.2},
};

constexpr const char* kFooterText = "免费使用，版权所有，保留一切权利";

}  // namespace

HelloWorld* HelloWorld::createScene() { return engine::makeNode<HelloWorld>(); }

HelloWorld::~HelloWorld() = default;

bool HelloWorld::init() {
  if (!engine::Scene::init()) return false;
  engine::Audio::playBackgroundMusic("BackMusic.mp3", true);

  const engine::Director& director = engine::Director::instance();
  const engine::Size visible = director.visibleSize();
  const float W = visible.width;
  const float H = visible.height;
  // Cut to a whole number before the size factor is applied: a width of 1024 gives 25, and the
  // factor 1.2 then gives 30. The table loop reads both members, so they are set first.
  itemFontSize = static_cast<int>(W / 40);
  itemFontName = "Arial";

  engine::LayerColor* background = screens::makeBackground(visible, director.visibleOrigin());
  if (!background) return false;
  addChild(background, 0);

  for (const MenuEntry& entry : kMenuEntries) {
    const float fontSize = static_cast<float>(itemFontSize * entry.sizeFactor);
    // Measured from the background's corner, which sits at the visible origin. On a height of 768,
    // row 360 lands at 614.4, and rows 50 apart stand about 85.3 apart.
    const engine::Vec2 centre{(W / 550) * entry.column, (H / 450) * entry.row};
    // The member pointer is copied into the lambda, so each button keeps its own handler once the
    // loop has moved on.
    auto callback = [this, member = entry.callback](engine::Ref* sender) { (this->*member)(sender); };
    background->addChild(screens::makeTextButton(entry.text, itemFontName, fontSize, callback, centre), 0);
  }

  background->addChild(
      screens::makeCentredText("英语拾贝", "Marker Felt", 20, {0.5f * W, static_cast<float>(0.9 * H)}));
  // The point is the centre of the line, so half of the text reaches left of 0.1 W.
  background->addChild(screens::makeCentredText(kFooterText, "Marker Felt", 12,
                                                {static_cast<float>(0.1 * W), static_cast<float>(0.92 * H)}));
  return true;
}

// The globals must be set before createScene, because LevelSelect::init reads iLevelSum while the
// grid is being built. The count has to lie between 1 and 55, or the grid stays empty. iLevel and
// wordIndex are left alone here; the grid sets them when a chapter is touched.
void HelloWorld::chooseLevel(int chapterCount, int bankType, const char* caption) {
  iLevelSum = chapterCount;
  iGrade = bankType;
  strGrde = caption;
  engine::Director::instance().replaceScene(LevelSelect::createScene());
}

// The level table. The college, CET and graduate levels share one bank.
void HelloWorld::ChildWordCallback(engine::Ref*) { chooseLevel(8, 1, "Children"); }
// Thirteen chapters fill one row of nine in the grid and put four in the next.
void HelloWorld::PrimaryWordCallbackOne(engine::Ref*) { chooseLevel(13, 2, "First grade of primary school"); }
void HelloWorld::PrimaryWordCallbackTwo(engine::Ref*) { chooseLevel(17, 3, "Second grade of primary school"); }
void HelloWorld::PrimaryWordCallbackThree(engine::Ref*) { chooseLevel(14, 4, "Third grade of primary school"); }
void HelloWorld::PrimaryWordCallbackFour(engine::Ref*) { chooseLevel(22, 5, "Fourth grade of primary school"); }
void HelloWorld::PrimaryWordCallbackFive(engine::Ref*) { chooseLevel(19, 6, "Fifth grade of primary school"); }
void HelloWorld::PrimaryWordCallbackSix(engine::Ref*) { chooseLevel(25, 7, "Sixth grade of primary school"); }
void HelloWorld::MiddleWordCallbackOne(engine::Ref*) { chooseLevel(18, 8, "Grade one of junior high school"); }
void HelloWorld::MiddleWordCallbackTwo(engine::Ref*) { chooseLevel(11, 9, "Grade two of junior high school"); }
void HelloWorld::MiddleWordCallbackThree(engine::Ref*) { chooseLevel(8, 10, "Grade third of junior high school"); }
void HelloWorld::HightWordCallbackThree(engine::Ref*) { chooseLevel(18, 11, "High school"); }
// This item and the next two differ only in the caption; chapter count and bank are the same.
void HelloWorld::CollegeWordCallbackTwo(engine::Ref*) { chooseLevel(33, 12, "College"); }
void HelloWorld::CollegeWordCallbackThree(engine::Ref*) { chooseLevel(33, 12, "CET"); }
void HelloWorld::GraduateWordCallback(engine::Ref*) { chooseLevel(33, 12, "Graduate"); }

void HelloWorld::menuAboutCallback(engine::Ref*) {
  engine::Director::instance().replaceScene(CVostrelAbout::createScene());
}

void HelloWorld::menuCloseCallback(engine::Ref*) { engine::Director::instance().end(); }
