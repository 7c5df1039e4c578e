#include "game/HiddenLetterDraw.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

constexpr long kSeedPart = 777;  // the value that each try adds to the time for its seed
constexpr long kLargest = 2147483647;

struct DrawCase {
  const char* name;
  long value;  // lrand48's second value of the try: r = value / 2^31
  std::size_t position;
};

class DrawBoundaryTest : public GameTest, public ::testing::WithParamInterface<DrawCase> {};

// A five-byte word: k = whole part of r x 6 in single precision, position k - 1 (0 for k = 0).
// Each row pair straddles a boundary after the value is rounded to single precision.
TEST_P(DrawBoundaryTest, HidesTheByteThatTheDrawNames) {
  const DrawCase& c = GetParam();
  random.scripted = {kSeedPart, c.value};
  EXPECT_EQ(game::drawHiddenPosition("color"), c.position);
  EXPECT_EQ(random.calls, 2);
  EXPECT_EQ(timeCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, DrawBoundaryTest,
                         ::testing::Values(DrawCase{"Zero", 0, 0}, DrawCase{"LastOfK0", 357913936, 0},
                                           DrawCase{"FirstOfK1", 357913937, 0}, DrawCase{"LastOfK1", 715827872, 0},
                                           DrawCase{"FirstOfK2", 715827873, 1}, DrawCase{"LastOfK2", 1073741791, 1},
                                           DrawCase{"FirstOfK3", 1073741792, 2}, DrawCase{"LastOfK3", 1431655744, 2},
                                           DrawCase{"FirstOfK4", 1431655745, 3}, DrawCase{"LastOfK4", 1789569600, 3},
                                           DrawCase{"FirstOfK5", 1789569601, 4}, DrawCase{"LastOfK5", 2147483583, 4},
                                           DrawCase{"ProductRoundsToSix", 2147483584, 4},
                                           DrawCase{"RIsOne", kLargest, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuestionCase {
  const char* name;
  const char* word;
  std::vector<long> values;  // two per try: the seed's part, then r's
  const char* question;
  char hidden;
  int tries;
};

class QuestionTextTest : public GameTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTextTest, ReplacesTheDrawnByteByBrackets) {
  const QuestionCase& c = GetParam();
  random.scripted.assign(c.values.begin(), c.values.end());
  const std::string word = c.word;
  const std::size_t position = game::drawHiddenPosition(word);
  EXPECT_EQ(game::questionText(word, position), c.question);
  EXPECT_EQ(QuilloryT::ConverChar(word.c_str() + position), c.hidden);
  EXPECT_EQ(random.calls, 2 * c.tries);
  EXPECT_EQ(timeCalls, c.tries);
}

// For five bytes, 1789569601 draws k = 5; for one byte, k = 2 (clamped to 1) comes from the largest value.
INSTANTIATE_TEST_SUITE_P(
    Words, QuestionTextTest,
    ::testing::Values(
        QuestionCase{"OneLetter", "a", {kSeedPart, 0}, "()", 'a', 1},
        QuestionCase{"OneLetterAtTheClamp", "x", {kSeedPart, kLargest}, "()", 'x', 1},
        QuestionCase{
            "TrailingBlankDrawnAgain", "pink ", {kSeedPart, 1789569601, kSeedPart, 1073741792}, "pi()k ", 'n', 2},
        QuestionCase{"TrailingBlankAtTheClamp", "pink ", {kSeedPart, kLargest, kSeedPart, 0}, "()ink ", 'p', 2},
        QuestionCase{"LeadingBlankDrawnAgainForK0AndK1",
                     " hall",
                     {kSeedPart, 0, kSeedPart, 357913937, kSeedPart, 715827873},
                     " ()all",
                     'h',
                     3},
        QuestionCase{"CapitalFirst", "Apple", {kSeedPart, 0}, "()pple", 'a', 1},
        QuestionCase{"CapitalKept", "Apple", {kSeedPart, 715827873}, "A()ple", 'p', 1},
        // The first value of a try only seeds: were it taken for r, k would be 0.
        QuestionCase{"SeedValueIsNotTheDraw", "color", {0, 1073741792}, "co()or", 'l', 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The time is fixed: only the generator's own next value sets the tries of one second apart.
TEST_F(GameTest, EachTrySeedsWithTheTimePlusTheGeneratorsNextValue) {
  random.scripted = {100, 1789569601, 200, 1073741792};  // the first try hits the blank of "pink "
  EXPECT_EQ(game::drawHiddenPosition("pink "), 2u);
  EXPECT_EQ(random.seeds, (std::vector<long>{kNow + 100, kNow + 200}));
}

TEST(ConverCharTest, LowersOnlyAsciiCapitalsOfTheFirstByte) {
  EXPECT_EQ(QuilloryT::ConverChar("Q"), 'q');
  EXPECT_EQ(QuilloryT::ConverChar("q"), 'q');
  EXPECT_EQ(QuilloryT::ConverChar("-"), '-');
  EXPECT_EQ(QuilloryT::ConverChar("AB"), 'a');
  EXPECT_EQ(QuilloryT::ConverChar("\xc3\x89"), '\xc3');
}

TEST_F(GameTest, TheFirstQuestionHidesTheDrawnLetterAndReplacesTheMeaning) {
  random.scripted = {kSeedPart, 1073741792};
  QuilloryT* game = open(1, 1);
  EXPECT_EQ(text(QuilloryT::kQuestionTag), "co()or");
  EXPECT_EQ(game->hiddenLetter, "l");
  EXPECT_EQ(text(QuilloryT::kMeaningTag), "['kʌlə] 颜色");
  EXPECT_EQ(wordIndex, 1);
  EXPECT_EQ(game->totalCount, 1);

  game->questionLabels->clear();
  game->GenerateQutionLabel();
  EXPECT_EQ(text(QuilloryT::kMeaningTag), "[red] 红色；红色的");
  EXPECT_EQ(children(game, [](Node* n) { return n->tag() == QuilloryT::kMeaningTag; }).size(), 1u);
}

}  // namespace
}  // namespace gametest
