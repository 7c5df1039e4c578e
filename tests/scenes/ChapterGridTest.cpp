/*
 * Checks the grid of chapter numbers: where the numbers stand, which counts build a grid at all,
 * which touches choose a chapter and what the touch handlers log. A ChapterGrid puts the chapter
 * count into the global iLevelSum and then creates the scene, which lays itself out from it.
 * Touches go in through the headless host, and the results are read from the globals iLevel and
 * wordIndex and from the director's running scene. A frame is stepped after the touches before the
 * running scene is examined.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "game/QuilloryT.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/LevelSelect.h"
#include "scenes/SelectionGlobals.h"
#include "tests/scenes/SceneTree.h"

namespace {

using engine::Director;
using engine::Label;
using engine::LayerColor;
using engine::Size;
using engine::TouchPhase;
using engine::TouchPoint;
using engine::Vec2;
using headless::HeadlessHost;
using scenetest::childAs;

// The width of a wide frame fills the 1024 of this size and the height is cut. For kWide the scale
// is 1920 / 1024 = 1.875, which leaves 1080 / 1.875 = 576 of the height, and (768 - 576) / 2 = 96
// is cut off below.
constexpr Size kScreen{1024, 768};
constexpr Size kWide{1920, 1080};       // visible 1024 x 576 from (0, 96)
constexpr Size kFiveByThree{800, 480};  // visible 1024 x 614.4 from (0, 76.8)

// A chapter grid of `chapters` numbers, with the digit of Arial 40 measured as 22.5 x 46.2:
// columns 90 apart from x 152, rows 80 apart.
struct ChapterGrid : scenetest::Phone {
  // The digit's size and the chapter count must be in place before createScene(), because both go
  // into the layout while the scene is built. iLevelSum is a global and keeps its value after the
  // test.
  ChapterGrid(int chapters, Size frame) : Phone(frame) {
    host.setTextSize("Arial", 40, "0", {22.5f, 46.2f});
    iLevelSum = chapters;
    scene = show(LevelSelect::createScene());
    layer = childAs<LevelSelect>(scene, 0);
  }
  // The chapter labels, in child order.
  std::vector<const Label*> numbers() const {
    // The title is a Label as well but has no name, while each number carries its own digits as
    // its name. Filtering on the name therefore leaves just the chapters.
    std::vector<const Label*> found;
    for (const auto& child : layer->children())
      if (auto* label = dynamic_cast<const Label*>(child.get()); label && !label->name().empty())
        found.push_back(label);
    return found;
  }

  // Plain pointers that own nothing. Once a chapter is chosen the director runs another scene, so
  // after that scene serves only for comparing addresses.
  engine::Scene* scene = nullptr;
  LevelSelect* layer = nullptr;
};

// yTop is the height of the first row, 0.8 of the visible height cut to a whole number: 0.8 x 768
// = 614.4 gives 614. titleY is 0.99 of the visible height and keeps its fraction. rowLengths runs
// from the top row down.
struct GridCase {
  const char* name;
  int chapters;
  Size frame;
  int yTop;
  float titleY;
  std::vector<int> rowLengths;
};

class ChapterGridLayoutTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(ChapterGridLayoutTest, LaysTheNumbersOutInRowsOfNineUnderTheTitle) {
  const GridCase& c = GetParam();
  ChapterGrid grid(c.chapters, c.frame);
  ASSERT_NE(grid.layer, nullptr);
  const Size visible = Director::instance().visibleSize();

  // Only the background moves to the visible origin.
  auto* background = childAs<LayerColor>(grid.layer, 0);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->position(), Director::instance().visibleOrigin());
  EXPECT_EQ(background->contentSize(), visible);
  EXPECT_EQ(background->color(), (engine::Color3B{32, 78, 139}));
  EXPECT_FALSE(background->cascadesColor());

  // The background, the numbers and the title; the measured digit is not among them.
  ASSERT_EQ(grid.layer->children().size(), static_cast<std::size_t>(c.chapters) + 2);
  const std::vector<const Label*> numbers = grid.numbers();
  ASSERT_EQ(numbers.size(), static_cast<std::size_t>(c.chapters));
  // Sorted by falling y, so that walking the map goes from the top row to the bottom one. Rows are
  // at whole numbers, which makes a float usable as the key here.
  std::map<float, int, std::greater<>> perRow;
  for (int i = 1; i <= c.chapters; ++i) {
    const Label* label = numbers[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE(i);
    EXPECT_EQ(label->string(), std::to_string(i));
    EXPECT_EQ(label->name(), std::to_string(i));
    EXPECT_EQ(label->style(), (engine::TextStyle{"Arial", 40, true}));
    EXPECT_EQ(label->alignment(), (engine::TextAlignment{}));
    // Counting from 0 makes nine numbers share a row. Number 20 gives row 2 and column 1, hence x
    // = 152 + 90 = 242 and y = 614 - 160 = 454.
    const int row = (i - 1) / 9;
    const int column = (i - 1) % 9;
    EXPECT_EQ(label->position(), (Vec2{152.0f + 90.0f * column, static_cast<float>(c.yTop - 80 * row)}));
    ++perRow[label->position().y];
  }
  std::vector<int> rowLengths;
  for (const auto& [y, count] : perRow) rowLengths.push_back(count);
  EXPECT_EQ(rowLengths, c.rowLengths);

  // The title is added last, after however many numbers there are.
  auto* title = childAs<Label>(grid.layer, grid.layer->children().size() - 1);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->string(), "选择词汇章节");
  EXPECT_EQ(title->style(), (engine::TextStyle{"Arial", 40, false}));
  EXPECT_EQ(title->alignment(),
            (engine::TextAlignment{engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top}));
  EXPECT_EQ(title->position(), (Vec2{512, c.titleY}));
}

// 33 chapters fill three rows and leave six over, and 55 fill six rows and leave one. 55 builds a
// full grid while 56, tested below, builds none. A wider screen moves the rows down but changes
// neither the columns nor the row lengths.
INSTANTIATE_TEST_SUITE_P(
    Chapters, ChapterGridLayoutTest,
    ::testing::Values(GridCase{"Eight", 8, kScreen, 614, 760.320007f, {8}},
                      GridCase{"ThirtyThree", 33, kScreen, 614, 760.320007f, {9, 9, 9, 6}},
                      GridCase{"FiftyFive", 55, kScreen, 614, 760.320007f, {9, 9, 9, 9, 9, 9, 1}},
                      GridCase{"EightWide", 8, kWide, 460, 570.23999f, {8}},
                      GridCase{"ThirtyThreeWide", 33, kWide, 460, 570.23999f, {9, 9, 9, 6}},
                      GridCase{"FiftyFiveWide", 55, kWide, 460, 570.23999f, {9, 9, 9, 9, 9, 9, 1}},
                      // 0.8 x 614.4 is 491.52.
                      GridCase{"ThirtyThreeFiveByThree", 33, kFiveByThree, 491, 608.256042f, {9, 9, 9, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

class ChapterGridOutOfRangeTest : public ::testing::TestWithParam<int> {};

// Outside the range even the background and the title are missing, yet the layer is still
// registered for touches. A tap where "1" would stand must then find nothing and leave the scene
// running.
TEST_P(ChapterGridOutOfRangeTest, BuildsNothingButStillListensOnce) {
  ChapterGrid grid(GetParam(), kScreen);
  ASSERT_NE(grid.layer, nullptr);
  EXPECT_TRUE(grid.layer->children().empty());
  EXPECT_EQ(Director::instance().touchDispatcher().listenerCount(grid.layer), 1u);
  grid.host.tap({152, 614});
  // Gives a scene change the frame it would need to show, so that the check below is not passed
  // merely by looking too early.
  grid.host.stepFrames(1);
  EXPECT_EQ(Director::instance().runningScene(), grid.scene);
}

// Test names may not contain a minus sign, so -1 becomes "Minus1".
INSTANTIATE_TEST_SUITE_P(Counts, ChapterGridOutOfRangeTest, ::testing::Values(0, 56, -1), [](const auto& info) {
  return info.param < 0 ? "Minus" + std::to_string(-info.param) : std::to_string(info.param);
});

// One event as the host delivers it: a single phase with all the touches that share it.
struct TouchStep {
  TouchPhase phase;
  std::vector<TouchPoint> points;
};

struct TapCase {
  const char* name;
  Size frame;
  std::vector<TouchStep> steps;
  int level;      // iLevel afterwards
  int wordIndex;  // wordIndex afterwards: a chosen chapter's game has taken its first word
};

// The values before the touches differ from every expected result of a choice. Staying at 7 and 5
// thus means that nothing was chosen, and a word index of 1 means the game began afresh and did
// not carry on from 5.
constexpr int kLevelBefore = 7;
constexpr int kWordIndexBefore = 5;
constexpr int kFirstWordTaken = 1;

class ChapterGridTapTest : public ::testing::TestWithParam<TapCase> {};

// Of 33 chapters: "1" at (152, 614), "2" at (242, 614), "12" at (332, 534), "20" at (242, 454);
// every number is 20 x 20 here.
TEST_P(ChapterGridTapTest, ChoosesTheChapterWhereTheTouchEnds) {
  const TapCase& c = GetParam();
  ChapterGrid grid(33, c.frame);
  // Bank 12 is the one that the main menu offers with 33 chapters, so each number on this grid has
  // words for the game to load.
  iGrade = 12;
  iLevel = kLevelBefore;
  wordIndex = kWordIndexBefore;
  // The globals are set after the grid is built and before the first touch, so any change to them
  // comes from the touches.
  for (const TouchStep& step : c.steps) grid.host.touch(step.phase, step.points);
  grid.host.stepFrames(1);

  EXPECT_EQ(iLevel, c.level);
  EXPECT_EQ(wordIndex, c.wordIndex);
  // A chosen chapter opens the spelling game in place of the grid; anything else leaves the grid.
  const bool chosen = c.wordIndex == kFirstWordTaken;
  engine::Scene* running = Director::instance().runningScene();
  if (chosen) {
    ASSERT_NE(running, grid.scene);
    // Checked first because front() on an empty list is undefined.
    ASSERT_FALSE(running->children().empty());
    EXPECT_NE(dynamic_cast<QuilloryT*>(running->children().front().get()), nullptr);
  } else {
    EXPECT_EQ(running, grid.scene);
  }
}

// The points follow from the layout with the top row at 614. The point between "1" and "2" is 45
// away from each, more than the 20 a number is wide, so it hits neither.
const Vec2 kOnOne{152, 614};
const Vec2 kOnTwo{242, 614};
const Vec2 kOnTwelve{332, 534};
const Vec2 kOnTwenty{242, 454};
const Vec2 kBetweenOneAndTwo{197, 614};
const Vec2 kOnTitle{512, 760};

// Only the place where a touch ends counts: a drag from "1" to "2" chooses 2, and a drag off "1"
// chooses nothing. With several touches the last one on a number wins, and a later touch that
// misses does not undo an earlier hit. On the wide screen the top row is at 460, which puts "12"
// at 460 - 80 = 380. The title is a label too, but a tap on it chooses nothing.
INSTANTIATE_TEST_SUITE_P(
    Touches, ChapterGridTapTest,
    ::testing::Values(TapCase{"TapOnANumber",
                              kScreen,
                              {{TouchPhase::Began, {{1, kOnTwelve}}}, {TouchPhase::Ended, {{1, kOnTwelve}}}},
                              12,
                              kFirstWordTaken},
                      TapCase{"TapOnANumberOfAWideScreen",
                              kWide,
                              {{TouchPhase::Began, {{1, {332, 380}}}}, {TouchPhase::Ended, {{1, {332, 380}}}}},
                              12,
                              kFirstWordTaken},
                      TapCase{"TapBetweenNumbers",
                              kScreen,
                              {{TouchPhase::Began, {{1, kBetweenOneAndTwo}}},
                               {TouchPhase::Ended, {{1, kBetweenOneAndTwo}}}},
                              kLevelBefore,
                              kWordIndexBefore},
                      TapCase{"TapOnTheTitle",
                              kScreen,
                              {{TouchPhase::Began, {{1, kOnTitle}}}, {TouchPhase::Ended, {{1, kOnTitle}}}},
                              kLevelBefore,
                              kWordIndexBefore},
                      TapCase{"DragThatEndsOnANumber",
                              kScreen,
                              {{TouchPhase::Began, {{1, kOnOne}}},
                               {TouchPhase::Moved, {{1, {300, 500}}}},
                               {TouchPhase::Ended, {{1, kOnTwo}}}},
                              2,
                              kFirstWordTaken},
                      TapCase{"DragThatLeavesTheNumber",
                              kScreen,
                              {{TouchPhase::Began, {{1, kOnOne}}}, {TouchPhase::Ended, {{1, kBetweenOneAndTwo}}}},
                              kLevelBefore,
                              kWordIndexBefore},
                      TapCase{"SeveralTouchesTheLastOnANumberWins",
                              kScreen,
                              {{TouchPhase::Began, {{1, kOnOne}, {2, kOnTwo}, {3, kOnTwenty}}},
                               {TouchPhase::Ended, {{1, kOnOne}, {2, kBetweenOneAndTwo}, {3, kOnTwenty}}}},
                              20,
                              kFirstWordTaken},
                      TapCase{"SeveralTouchesTheLastOnNoNumber",
                              kScreen,
                              {{TouchPhase::Began, {{1, kOnTwelve}, {2, kOnTitle}}},
                               {TouchPhase::Ended, {{1, kOnTwelve}, {2, kOnTitle}}}},
                              12,
                              kFirstWordTaken},
                      TapCase{"CancelledTouch",
                              kScreen,
                              {{TouchPhase::Began, {{1, kOnTwelve}}}, {TouchPhase::Cancelled, {{1, kOnTwelve}}}},
                              kLevelBefore,
                              kWordIndexBefore}),
    [](const auto& info) { return std::string(info.param.name); });

// touches is how many fingers share the one event, and lines is the whole log expected from it.
struct TraceCase {
  const char* name;
  TouchPhase phase;
  int touches;
  std::vector<std::string> lines;
};

class ChapterGridTraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(ChapterGridTraceTest, WritesOneLinePerMovedOrCancelledEvent) {
  const TraceCase& c = GetParam();
  ChapterGrid grid(33, kScreen);
  // A second registration would deliver each event twice and double the lines.
  EXPECT_EQ(Director::instance().touchDispatcher().listenerCount(grid.layer), 1u);
  std::vector<TouchPoint> points;
  // The points lie at y 100, below the last row of 33 chapters at 614 - 240 = 374, so the case
  // that ends its touches cannot choose a chapter.
  for (int id = 1; id <= c.touches; ++id) points.push_back({id, {100.0f * id, 100}});
  grid.host.touch(c.phase, points);

  std::vector<std::string> written;
  // Reads the whole log, so an unexpected line from building the scene would fail the test as
  // well.
  for (const engine::LogLine& line : grid.host.logLines()) {
    EXPECT_FALSE(line.android);
    written.push_back(line.text);
  }
  EXPECT_EQ(written, c.lines);
}

// Three moving touches still give one line, which shows that the handler logs per event and not
// per touch. Began and ended events log nothing.
INSTANTIATE_TEST_SUITE_P(
    Events, ChapterGridTraceTest,
    ::testing::Values(TraceCase{"MovedOneTouch", TouchPhase::Moved, 1, {"LevelSelect::onTouchesMoved"}},
                      TraceCase{"MovedThreeTouches", TouchPhase::Moved, 3, {"LevelSelect::onTouchesMoved"}},
                      TraceCase{"CancelledTwoTouches", TouchPhase::Cancelled, 2, {"LevelSelect::onTouchesCancelled"}},
                      TraceCase{"Began", TouchPhase::Began, 2, {}}, TraceCase{"Ended", TouchPhase::Ended, 2, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
