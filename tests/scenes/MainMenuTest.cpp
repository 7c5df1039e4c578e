/*
 * Checks the main menu: the place and style of its items, title and footer, the music it starts,
 * and what a tap on each item leads to. A MainMenu shows the scene on a phone of a chosen frame,
 * and the tests reach the items as children of the background. Tapping a level leaves its choice
 * in the globals iLevelSum, iGrade and strGrde, from which the chapter grid and the game then
 * work. The level tests also compare that choice with the word bank itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "game/QuilloryT.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/CVostrelAbout.h"
#include "scenes/HelloWorld.h"
#include "scenes/LevelSelect.h"
#include "scenes/SelectionGlobals.h"
#include "tests/scenes/SceneTree.h"

namespace {

using engine::Director;
using engine::Label;
using engine::LayerColor;
using engine::Size;
using engine::Vec2;
using headless::HeadlessHost;
using scenetest::buttonLabel;
using scenetest::centreOnScreen;
using scenetest::childAs;

// In the order of the background's children: the first eight form the left column from top to
// bottom, the next eight the right one. The leading blanks belong to the texts and are compared
// too.
constexpr std::array<const char*, 16> kItemTexts = {
    "少儿入门级英语词汇", "小学一年级英语词汇", "小学二年级英语词汇", "小学三年级英语词汇",
    "小学四年级英语词汇", "小学五年级英语词汇", "小学六年级英语词汇", "       关  于...",
    "初中一年级英语词汇", "初中二年级英语词汇", "初中三年级英语词汇", "高中英语词汇汇总",
    "大学英语词汇汇总",   "四六级英语词汇",     "研究生英语词汇",     "       退   出",
};
// These two indices close the left and the right column. They open no level, use a larger font and
// are left out of the table of levels.
constexpr std::size_t kAbout = 7;
constexpr std::size_t kExit = 15;

// A main menu on a phone of the given frame.
struct MainMenu : scenetest::Phone {
  explicit MainMenu(Size frame) : Phone(frame) { show(HelloWorld::createScene()); }
  // Taken from the running scene on each call, so it refers to the menu only until a tap opens
  // another scene.
  LayerColor* background() const { return childAs<LayerColor>(Director::instance().runningScene(), 0); }
  engine::Node* item(std::size_t index) const { return background()->children().at(index).get(); }
  void tapItem(std::size_t index) { host.tap(centreOnScreen(item(index))); }
};

// Positions are relative to the background, so only origin tells where the visible area begins.
// The x values are fractions of the visible width and the y values of its height.
struct LayoutCase {
  const char* name;
  Size frame;
  Size visible;
  Vec2 origin;
  float itemSize;
  float aboutAndExitSize;
  float leftX, rightX;
  std::array<float, 8> rowY;  // top to bottom
  Vec2 title, footer;
};

class MainMenuLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MainMenuLayoutTest, PlacesEveryItemTitleAndFooterOnTheVisibleArea) {
  const LayoutCase& c = GetParam();
  MainMenu menu(c.frame);
  // Everything hangs from the background, which is the scene's only child, so moving the
  // background to the visible origin moves the whole menu.
  ASSERT_EQ(Director::instance().runningScene()->children().size(), 1u);
  LayerColor* background = menu.background();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->position(), c.origin);
  EXPECT_FALSE(background->positionedByAnchor());
  EXPECT_EQ(background->contentSize(), c.visible);
  EXPECT_EQ(background->color(), (engine::Color3B{32, 78, 139}));
  EXPECT_EQ(background->opacity(), 255);
  EXPECT_FALSE(background->cascadesColor());
  // Sixteen items, then the title at index 16 and the footer at 17.
  ASSERT_EQ(background->children().size(), 18u);

  for (std::size_t i = 0; i < kItemTexts.size(); ++i) {
    SCOPED_TRACE(kItemTexts[i]);
    engine::Node* item = menu.item(i);
    const Label* label = buttonLabel(item);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), kItemTexts[i]);
    const bool larger = i == kAbout || i == kExit;
    EXPECT_EQ(label->style(), (engine::TextStyle{"Arial", larger ? c.aboutAndExitSize : c.itemSize, true}));
    EXPECT_EQ(label->alignment(), (engine::TextAlignment{}));
    EXPECT_FALSE(label->hasBox());
    EXPECT_EQ(item->zOrder(), 0);
    // The column comes from the half of the list and the row from the remainder: item 12 is in the
    // right column at rowY[4], level with item 4 on the left.
    EXPECT_EQ(item->position(), (Vec2{i < 8 ? c.leftX : c.rightX, c.rowY[i % 8]}));
  }

  const engine::TextAlignment centredTop{engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top};
  const Label* title = childAs<Label>(background, 16);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->string(), "英语拾贝");
  EXPECT_EQ(title->style(), (engine::TextStyle{"Marker Felt", 20, false}));
  EXPECT_EQ(title->alignment(), centredTop);
  EXPECT_EQ(title->position(), c.title);

  const Label* footer = childAs<Label>(background, 17);
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->style(), (engine::TextStyle{"Marker Felt", 12, false}));
  EXPECT_EQ(footer->alignment(), centredTop);
  EXPECT_FALSE(footer->hasBox());
  EXPECT_EQ(footer->position(), c.footer);
}

// The first row is at 0.8 of the height and each further one a ninth of the height lower: 0.8 x
// 768 = 614.4, then 614.4 - 85.33 = 529.07, down to 614.4 - 7 x 85.33 = 17.07.
constexpr std::array<float, 8> kRowsOn768 = {614.400024f, 529.06665f,  443.733337f, 358.399994f,
                                             273.066681f, 187.733337f, 102.400002f, 17.0666676f};

// A frame of 999 x 768 narrows the visible area, so the columns and font sizes shrink while the
// rows stay, and the origin moves right by (1024 - 999) / 2 = 12.5. The wide frames do the
// opposite: the rows close up, with a step of 576 / 9 = 64 on 16 by 9, and columns and sizes stay.
// The about and exit items are 1.2 times the size of the others, for example 1.2 x 24 = 28.8.
INSTANTIATE_TEST_SUITE_P(Screens, MainMenuLayoutTest,
                         ::testing::Values(LayoutCase{"Visible1024x768",
                                                      {1024, 768},
                                                      {1024, 768},
                                                      {0, 0},
                                                      25,
                                                      30,
                                                      279.272736f,
                                                      707.490906f,
                                                      kRowsOn768,
                                                      {512, 691.200012f},
                                                      {102.400002f, 706.559998f}},
                                           LayoutCase{"VisibleWidth999",
                                                      {999, 768},
                                                      {999, 768},
                                                      {12.5f, 0},
                                                      24,
                                                      28.7999992f,
                                                      272.454559f,
                                                      690.218201f,
                                                      kRowsOn768,
                                                      {499.5f, 691.200012f},
                                                      {99.9000015f, 706.559998f}},
                                           LayoutCase{"Wide16by9",
                                                      {1920, 1080},
                                                      {1024, 576},
                                                      {0, 96},
                                                      25,
                                                      30,
                                                      279.272736f,
                                                      707.490906f,
                                                      {460.799988f, 396.799988f, 332.799988f, 268.799988f, 204.799988f,
                                                       140.800003f, 76.7999954f, 12.7999992f},
                                                      {512, 518.400024f},
                                                      {102.400002f, 529.919983f}},
                                           // 768 - 614.4 halved in single precision puts the origin at 76.79999.
                                           LayoutCase{"FiveByThree",
                                                      {800, 480},
                                                      {1024, 614.400024f},
                                                      {0, 76.7999878f},
                                                      25,
                                                      30,
                                                      279.272736f,
                                                      707.490906f,
                                                      {491.52005f, 423.253357f, 354.986694f, 286.720032f, 218.453354f,
                                                       150.186676f, 81.9200058f, 13.6533346f},
                                                      {512, 552.960022f},
                                                      {102.400002f, 565.248047f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuFooter, IsOneShortLineThatStaysOnScreenAroundItsCentre) {
  MainMenu menu({1024, 768});
  const Label* footer = childAs<Label>(menu.background(), 17);
  ASSERT_NE(footer, nullptr);
  const std::string& text = footer->string();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Characters are counted, not bytes, since the width estimate below is per character.
  const std::size_t characters = scenetest::codePoints(text);
  EXPECT_GE(characters, 8u);
  // Sixteen characters of size 12 reach 16 x 12 / 2 = 96 to the left of the centre, within the
  // 99.9 available; seventeen would reach 102 and run off the screen.
  EXPECT_LE(characters, 16u);
  // Chinese characters are as wide as the font is large; half the line must fit left of
  // the centre at 0.1 of the width, even on the narrowest screen of the menu tests.
  EXPECT_LE(characters * 12 / 2.0, 0.1 * 999);
}

TEST(MainMenuMusic, StartsLoopingAtEveryCreation) {
  HeadlessHost host;
  // The view has to be open before the director can run a scene on it.
  host.openView();
  Director::instance().runWithScene(HelloWorld::createScene());
  // The second menu is created while the first is still the running scene. It has to start the
  // music again all the same, so two calls are expected.
  Director::instance().replaceScene(HelloWorld::createScene());
  ASSERT_EQ(host.audioCalls().size(), 2u);
  for (const HeadlessHost::AudioCall& call : host.audioCalls()) {
    EXPECT_TRUE(call.music);
    EXPECT_EQ(call.file, "BackMusic.mp3");
    EXPECT_TRUE(call.loop);
  }
}

// item is an index into kItemTexts, chapters and bank are what the tap must leave in iLevelSum and
// iGrade, and caption is what it must leave in strGrde.
struct LevelCase {
  std::size_t item;
  int chapters;
  int bank;
  const char* caption;
};

class LevelTableTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTableTest, RecordsTheLevelAndOpensItsChapterGrid) {
  const LevelCase& c = GetParam();
  SCOPED_TRACE(kItemTexts[c.item]);
  MainMenu menu({1024, 768});
  // Set before the tap to show that the menu leaves both alone. They change only later, when a
  // chapter is chosen on the grid.
  iLevel = 7;  // what an earlier game left
  wordIndex = 5;
  menu.tapItem(c.item);

  EXPECT_EQ(iLevelSum, c.chapters);
  EXPECT_EQ(iGrade, c.bank);
  EXPECT_EQ(strGrde, c.caption);
  EXPECT_EQ(iLevel, 7);
  EXPECT_EQ(wordIndex, 5);
  // That the grid is found and has the right number of children shows that iLevelSum was set
  // before the grid's scene was created.
  auto* grid = childAs<LevelSelect>(Director::instance().runningScene(), 0);
  ASSERT_NE(grid, nullptr);
  // The background, one label per chapter and the title.
  EXPECT_EQ(grid->children().size(), static_cast<std::size_t>(c.chapters) + 2);

  // The level offers its bank's chapters, no more and no fewer: the bank's last chapter is
  // found and the one after it is past the end.
  QuilloryT* game = QuilloryT::create();
  ASSERT_NE(game, nullptr);
  // A code above 0 stands for a word that was found, and -99 for a chapter past the end of the
  // bank. For the college level chapter 33 must have a first word and chapter 34 must give -99. A
  // bank that gains or loses a chapter makes this fail until the menu's count is changed with it.
  EXPECT_GT(game->getWordDate(iGrade, iLevelSum, 0).code, 0);
  EXPECT_EQ(game->getWordDate(iGrade, iLevelSum + 1, 0).code, -99);
}

// The last three levels share bank 12 and its 33 chapters, so only the caption tells them apart.
// Items 7 and 15 are missing because they are about and exit.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTableTest,
                         ::testing::Values(LevelCase{0, 8, 1, "Children"},
                                           LevelCase{1, 13, 2, "First grade of primary school"},
                                           LevelCase{2, 17, 3, "Second grade of primary school"},
                                           LevelCase{3, 14, 4, "Third grade of primary school"},
                                           LevelCase{4, 22, 5, "Fourth grade of primary school"},
                                           LevelCase{5, 19, 6, "Fifth grade of primary school"},
                                           LevelCase{6, 25, 7, "Sixth grade of primary school"},
                                           LevelCase{8, 18, 8, "Grade one of junior high school"},
                                           LevelCase{9, 11, 9, "Grade two of junior high school"},
                                           LevelCase{10, 8, 10, "Grade third of junior high school"},
                                           LevelCase{11, 18, 11, "High school"}, LevelCase{12, 33, 12, "College"},
                                           LevelCase{13, 33, 12, "CET"}, LevelCase{14, 33, 12, "Graduate"}));

TEST(MainMenuItems, AboutOpensTheAboutScreen) {
  MainMenu menu({1024, 768});
  menu.tapItem(kAbout);
  EXPECT_NE(scenetest::runningSceneAs<CVostrelAbout>(), nullptr);
  // About and exit look alike and both stand at the foot of a column, so this also shows that a
  // tap on the one does not trigger the other.
  EXPECT_EQ(menu.host.endRequests(), 0);
}

TEST(MainMenuItems, ExitEndsTheAppAndLeavesTheMenuAsItIs) {
  MainMenu menu({1024, 768});
  // Remembered before the tap, so that the check at the end can tell the same scene from a newly
  // created menu.
  engine::Scene* shown = Director::instance().runningScene();
  menu.tapItem(kExit);
  // The headless host only counts the request to end, which leaves the director and its scene
  // there to be examined.
  EXPECT_EQ(menu.host.endRequests(), 1);
  EXPECT_EQ(Director::instance().runningScene(), shown);
}

}  // namespace
