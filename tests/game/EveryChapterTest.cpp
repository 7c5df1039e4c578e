// Every chapter of every bank played from its first word to its panel, each word answered with
// the letter the question hides: each slot shows its own meaning and word, and the chapter
// ends at its first empty slot.

#include <functional>

#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

struct BankView {
  int chapters;
  int words;
  std::function<const ClassDateStruct&(int chapter, int slot)> slot;
};

template <class Bank>
BankView viewOf(const Bank& bank) {
  return {bank.chapterCount, bank.wordsPerChapter,
          [&bank](int chapter, int slot) -> const ClassDateStruct& { return bank.wordTable[chapter][slot]; }};
}

BankView bankOf(const QuilloryT& game, int bankType) {
  switch (bankType) {
    case 1:
      return viewOf(game.childWords);
    case 2:
      return viewOf(game.primaryOneWords);
    case 3:
      return viewOf(game.primaryTwoWords);
    case 4:
      return viewOf(game.primaryThreeWords);
    case 5:
      return viewOf(game.primaryFourWords);
    case 6:
      return viewOf(game.primaryFiveWords);
    case 7:
      return viewOf(game.primarySixWords);
    case 8:
      return viewOf(game.middleOneWords);
    case 9:
      return viewOf(game.middleTwoWords);
    case 10:
      return viewOf(game.middleThreeWords);
    case 11:
      return viewOf(game.collegeThreeWords);
    default:
      return viewOf(game.graduateWords);
  }
}

// The word as the question shows it: "()" in place of the hidden byte.
bool showsWord(const std::string& question, const std::string& word) {
  const std::size_t at = question.find("()");
  return at != std::string::npos && question.size() == word.size() + 1 && question.compare(0, at, word, 0, at) == 0 &&
         question.compare(at + 2, std::string::npos, word, at + 1) == 0;
}

class EveryChapterTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryChapterTest, PlaysEachWordOfEachChapterThenShowsThePanel) {
  const int bankType = GetParam();
  QuilloryT* game = open(bankType, 1);
  const int chapters = bankOf(*game, bankType).chapters;
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapter);
    Director::instance().resume();
    game = open(bankType, chapter);
    const BankView bank = bankOf(*game, bankType);
    int expected = 0;
    while (expected < bank.words && !bank.slot(chapter, expected).word.empty()) ++expected;

    int shown = 0;
    while (!game->getChildByTag(QuilloryT::kPanelTag)) {
      ASSERT_LT(shown, expected) << "more words than the chapter holds";
      const ClassDateStruct& slot = bank.slot(chapter, shown);
      ASSERT_EQ(text(QuilloryT::kMeaningTag), slot.meaning) << "slot " << shown;
      ASSERT_NE(question(), nullptr);
      ASSERT_TRUE(showsWord(static_cast<Label*>(question())->string(), slot.word)) << "slot " << shown;
      const int asked = game->totalCount;
      const char hidden = game->hiddenLetter.at(0);
      if (hidden >= 'a' && hidden <= 'z') game->GenerateAnswerChar(game->hiddenLetter);
      // Answered, it is hit within the letter's flight; else it falls for 22 s.
      ASSERT_TRUE(stepUntil([&] { return game->totalCount != asked; }, 23)) << "slot " << shown;
      ++shown;
    }
    EXPECT_EQ(shown, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Banks, EveryChapterTest, ::testing::Range(1, 13));

}  // namespace
}  // namespace gametest
