/*
 * Checks how a chapter ends: when the game finds no word at its index, it pauses the engine and
 * lays a panel with counts, a rating and buttons over itself. The table-driven suites open the
 * game where no word is left, so that the panel is there at once, and compare its texts, layout
 * and rating. The single tests press its buttons or "start" and follow the index, level and counts
 * into the next run. Animations frozen by the pause go on when the engine resumes, so the order of
 * presses and clock steps matters.
 */
#include "engine/nodes/LayerColor.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using engine::RefPtr;

constexpr const char* kGradeLine = "本年级英语词汇已经训练完毕！";
constexpr const char* kPraise = "你很棒！继续加油！";
constexpr const char* kEncouragement = "继续努力啊！";
constexpr const char* kRepeat = "再来学习一次";
constexpr const char* kNext = "进入下一关";

// A panel's texts joined, lines ended by "|".
std::string joinedTexts(const Node* panel) {
  std::string joined;
  // Button texts come in brackets and need no separator: a line "a" and a button "[b]" give
  // "a|[b]". front() needs a text that is not empty.
  for (const std::string& text : panelTexts(panel)) joined += text.front() == '[' ? text : text + "|";
  return joined;
}

struct PanelCase {
  const char* name;
  int bankType, chapter, index;
  std::string texts;
};

class ChapterEndTest : public GameTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ChapterEndTest, PausesAndShowsThePanelOfTheCase) {
  const PanelCase& c = GetParam();
  QuilloryT* game = open(c.bankType, c.chapter, c.index);
  EXPECT_TRUE(Director::instance().isPaused());
  // A word that is shown moves the index on by one, a search that finds none by two, so 30 becomes
  // 32. That search is counted in the total as well.
  EXPECT_EQ(wordIndex, c.index + 2);
  EXPECT_EQ(game->totalCount, 1);
  EXPECT_EQ(question(), nullptr);
  EXPECT_NE(control(game, "Z"), nullptr);  // the keyboard was still built
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_EQ(joinedTexts(panels()[0]), c.texts);
}

// The button for the next chapter is missing at the end of chapter 8, the last of bank 1. The
// grade line comes with a chapter beyond the last or a bank that does not exist, not with the end
// of the last chapter itself. Chapter 0 has no words, yet offers the next chapter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterEndTest,
    ::testing::Values(
        PanelCase{"NotTheLastChapter", 1, 1, 30,
                  std::string("Current tip count:0|Current correct count:0|Current answer count:0|") + kEncouragement +
                      "|[" + kRepeat + "][" + kNext + "]"},
        PanelCase{"TheLastChapter", 1, 8, 30,
                  std::string("Current tip count:0|Current correct count:0|Current answer count:0|") + kEncouragement +
                      "|[" + kRepeat + "]"},
        PanelCase{"PastTheLastChapter", 1, 9, 0,
                  std::string(kGradeLine) + "|Current tip count:0|Current correct count:0|Current answer count:0|" +
                      kEncouragement + "|[" + kRepeat + "]"},
        PanelCase{"ChapterZero", 1, 0, 0,
                  std::string("Current tip count:0|Current correct count:0|Current answer count:0|") + kEncouragement +
                      "|[" + kRepeat + "][" + kNext + "]"},
        PanelCase{"EndOfAnElevenWordChapter", 2, 1, 11,
                  std::string("Current tip count:0|Current correct count:0|Current answer count:0|") + kEncouragement +
                      "|[" + kRepeat + "][" + kNext + "]"},
        PanelCase{"NoSuchBank", 13, 1, 0,
                  std::string(kGradeLine) + "|Current tip count:0|Current correct count:0|Current answer count:0|" +
                      kEncouragement + "|[" + kRepeat + "]"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PanelLayoutCase {
  const char* name;
  Size frame;
  Vec2 corner;  // the lower left corner, by the visible size alone
  Size size;
};

class PanelLayoutTest : public GameTest, public ::testing::WithParamInterface<PanelLayoutCase> {
 protected:
  // The frame must reach the fixture before the test body opens the game; GoogleTest sets the
  // parameter before it constructs the fixture, so GetParam() works here.
  PanelLayoutTest() : GameTest(GetParam().frame) {}
};

TEST_P(PanelLayoutTest, LaysThePanelByTheVisibleSizeWithItsLinesAtFractions) {
  const PanelLayoutCase& c = GetParam();
  QuilloryT* game = open(1, 1, 30);
  auto* panel = dynamic_cast<engine::LayerColor*>(panels().at(0));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->zOrder(), 10);
  EXPECT_EQ(panel->color(), (engine::Color3B{240, 72, 99}));
  EXPECT_EQ(panel->opacity(), 255);
  EXPECT_EQ(panel->position(), c.corner);
  EXPECT_EQ(panel->contentSize(), c.size);
  const float w = c.size.width, h = c.size.height;
  // Fractions of the panel's own size in child order: four lines down the middle, then the two
  // buttons. For 512 x 307.2 the first line is at (256, 215.04).
  const std::vector<Vec2> centres{{0.5f * w, 0.7f * h}, {0.5f * w, 0.6f * h}, {0.5f * w, 0.5f * h},
                                  {0.5f * w, 0.4f * h}, {0.2f * w, 0.2f * h}, {0.7f * w, 0.2f * h}};
  ASSERT_EQ(panel->children().size(), centres.size());
  for (std::size_t i = 0; i < centres.size(); ++i) EXPECT_EQ(panel->children()[i]->position(), centres[i]) << i;
  EXPECT_EQ(dynamic_cast<Label*>(panel->children()[0].get())->style(), (engine::TextStyle{"Marker Felt", 12, false}));
  const Label* repeat = itemLabel(panel->children()[4].get());
  EXPECT_EQ(repeat->style(), (engine::TextStyle{"Thonburi", 12, false}));
  EXPECT_EQ(game->getChildByTag(QuilloryT::kPanelTag), panel);
}

// The panel takes half the visible width and 0.4 of the height, with its corner at a quarter and a
// third: 1024 / 4 = 256, 614.4 / 3 = 204.8, 0.4 x 614.4 = 245.76. The long decimals are these
// values in single precision.
INSTANTIATE_TEST_SUITE_P(Screens, PanelLayoutTest,
                         ::testing::Values(PanelLayoutCase{"FourByThree", {1024, 768}, {256, 256}, {512, 307.2f}},
                                           // Visible 1024 x 614.4; the origin (0, 76.8) is not added.
                                           PanelLayoutCase{
                                               "FiveByThree", {800, 480}, {256, 204.800003f}, {512, 245.76001f}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RatingCase {
  const char* name;
  int bankType, rewarded;
  const char* rating;
};

class RatingTest : public GameTest, public ::testing::WithParamInterface<RatingCase> {};

// The limit must be exceeded, not just met: for 11 words it is 9.9, so 10 earns praise and 9 does
// not; for 30 words it is 27, so 28 is the first to earn it.
TEST_P(RatingTest, PraisesOnlyAboveNineTenthsOfTheBanksChapter) {
  const RatingCase& c = GetParam();
  QuilloryT* game = open(c.bankType, 1, 30);
  game->curCorrectCount = c.rewarded;
  // Lays a second panel over the one from open(), which was built while the count was still 0;
  // hence the index 1 below.
  game->showScoreSelectLevel();
  ASSERT_EQ(panels().size(), 2u);
  const Label* rating = nullptr;  // the last line, above the buttons
  // Without a break the last label wins; the buttons fail the cast because their labels sit inside
  // them.
  for (const auto& child : panels()[1]->children())
    if (auto* line = dynamic_cast<Label*>(child.get())) rating = line;
  ASSERT_NE(rating, nullptr);
  EXPECT_EQ(rating->string(), c.rating);
}

INSTANTIATE_TEST_SUITE_P(Threshold, RatingTest,
                         ::testing::Values(RatingCase{"TenOfEleven", 2, 10, kPraise},
                                           RatingCase{"NineOfEleven", 2, 9, kEncouragement},
                                           RatingCase{"TwentySevenOfThirtyIsNotAbove", 1, 27, kEncouragement},
                                           RatingCase{"TwentyEightOfThirty", 1, 28, kPraise},
                                           RatingCase{"NoBankRatesZero", 13, 5, kEncouragement}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, RepeatStartsTheChapterAgainWithItsCountsAtZero) {
  QuilloryT* game = open(1, 2, 30);
  game->curTipCount = game->curAnswerCount = 4;
  press(kRepeat);
  EXPECT_TRUE(panels().empty());
  EXPECT_FALSE(Director::instance().isPaused());
  EXPECT_EQ(iLevel, 2);
  EXPECT_EQ(wordIndex, 1);
  EXPECT_EQ(text(QuilloryT::kQuestionTag).find("()") != std::string::npos, true);
  EXPECT_EQ(game->curTipCount, 0);
  EXPECT_EQ(game->curAnswerCount, 0);
  EXPECT_EQ(game->remainCount, 30);
  // The total runs on through a repeat: one for the search that ended the chapter, one for the
  // first word of the new run.
  EXPECT_EQ(game->totalCount, 2);
}

TEST_F(GameTest, NextOnChapterZeroOpensChapterOne) {
  QuilloryT* game = open(1, 0);
  press(kNext);
  EXPECT_EQ(iLevel, 1);
  EXPECT_EQ(wordIndex, 1);
  EXPECT_EQ(text(QuilloryT::kMeaningTag), "['kʌlə] 颜色");
  EXPECT_FALSE(Director::instance().isPaused());
  EXPECT_EQ(game->totalCount, 2);
}

// The chapter ends on a hit: the blink, frozen by the pause, finishes after "start" and finds no
// question, which ends the chapter again on top of the first panel.
TEST_F(GameTest, StartAfterAHitEndedChapterEndsItAgainWithASecondPanel) {
  QuilloryT* game = open(1, 1, 29);
  const std::string letter = game->hiddenLetter;
  const std::string meaning = text(QuilloryT::kMeaningTag);
  ASSERT_TRUE(answerRight());
  ASSERT_EQ(panels().size(), 1u);
  // 29, plus 1 for the last word shown, plus 2 for the search that found none. That search leaves
  // the letter and meaning of the last word in place but already moves the title to word 31.
  EXPECT_EQ(wordIndex, 32);
  EXPECT_EQ(game->hiddenLetter, letter);
  EXPECT_EQ(text(QuilloryT::kMeaningTag), meaning);
  EXPECT_EQ(text(QuilloryT::kTitleTag), "Children vocabulary 1 Chapter  31 word");
  // Keeps the first panel alive after its removal, so that its address cannot be reused and spoil
  // the comparison below.
  const RefPtr<Node> first(panels()[0]);

  press("start");
  host.advance(0.6);
  EXPECT_TRUE(Director::instance().isPaused());
  ASSERT_EQ(panels().size(), 2u);
  EXPECT_EQ(wordIndex, 34);
  EXPECT_EQ(game->totalCount, 3);

  press(kNext);  // on the top panel; removes the older one
  ASSERT_EQ(panels().size(), 1u);
  EXPECT_NE(panels()[0], first.get());
  EXPECT_EQ(iLevel, 2);
}

// A fallen question leaves no blink behind, so resuming alone does not end the chapter again; it
// takes the flight of a letter.
TEST_F(GameTest, StartAfterAFallEndedChapterWaitsForALetterToEndItAgain) {
  QuilloryT* game = open(1, 1, 29);
  ASSERT_TRUE(stepUntil([&] { return !panels().empty(); }, 23));
  press("start");
  host.advance(2);
  EXPECT_EQ(panels().size(), 1u);
  EXPECT_FALSE(Director::instance().isPaused());
  key("a");
  host.advance(0.4);
  EXPECT_EQ(panels().size(), 2u);
  EXPECT_TRUE(Director::instance().isPaused());
  EXPECT_EQ(game->totalCount, 3);
}

// The pause freezes the flower in flight. The repeat zeroes the current count first and the flower
// lands afterwards, so the new run shows 1 with nothing answered yet.
TEST_F(GameTest, TheLastFlowerOfAChapterCountsInTheNextRun) {
  QuilloryT* game = open(1, 1, 29);
  ASSERT_TRUE(answerRight());
  EXPECT_EQ(game->curCorrectCount, 0);
  press(kRepeat);
  host.advance(1.6);
  EXPECT_EQ(game->curCorrectCount, 1);
  EXPECT_EQ(game->correctCount, 1);
}

}  // namespace
}  // namespace gametest
