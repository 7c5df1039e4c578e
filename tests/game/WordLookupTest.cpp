/*
 * Runs getWordDate over a table of bank types, chapters and indices, and checks the returned
 * record together with the three counts the call leaves on the game. Each row becomes a test of
 * its own, named by its first field. The counts are filled with impossible values before the call,
 * so a row also shows which of them the lookup wrote. One further test checks that a returned
 * record is independent of the stored words.
 */
#include <climits>
#include <optional>

#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

constexpr int kUnchanged = -7;  // remainCount before the lookup
// No row expects this value: even a failing lookup overwrites both counts, and bank types 0 and 13
// set them to 0.
constexpr int kUnset = -5;      // chapter count and words per chapter before the lookup

// One call and all that it should leave behind. On success code equals wordsPerChapter and remain
// is wordsPerChapter - index, so index 29 of 30 leaves 1. Failures give -100 for the bank type,
// -98 for the index and -99 for the chapter, and leave remain at kUnchanged. The index is judged
// before the chapter: chapter 9 with index 31 in bank 1 gives -98.
struct LookupCase {
  const char* name;
  int bankType, chapter, index;
  // An index equal to wordsPerChapter falls between the two outcomes: index 30 in chapter 1 of
  // bank 1 yields an empty record, while 31 yields -98. With chapter 9 the same index 30 yields
  // -99.
  std::optional<int> code;  // none where the lookup sets none
  const char* word;
  const char* meaning;
  int chapterCount, wordsPerChapter, remain;
};

// The TEST_F below shares this fixture but must not call GetParam, which has a value only inside a
// TEST_P.
class WordLookupTest : public GameTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(WordLookupTest, ReturnsTheSlotOrItsCodeAndRecordsTheBank) {
  const LookupCase& c = GetParam();
  QuilloryT* game = open(1, 1);
  ASSERT_NE(game, nullptr);
  game->remainCount = kUnchanged;
  game->curChapterCount = game->curWordsPerChapter = kUnset;

  const ClassDateStruct record = game->getWordDate(c.bankType, c.chapter, c.index);
  // A row without a code leaves record.code unread; the strings and the counts are still compared.
  if (c.code) {
    EXPECT_EQ(record.code, *c.code);
  }
  EXPECT_EQ(record.word, c.word);
  EXPECT_EQ(record.meaning, c.meaning);
  EXPECT_EQ(game->curChapterCount, c.chapterCount);
  EXPECT_EQ(game->curWordsPerChapter, c.wordsPerChapter);
  EXPECT_EQ(game->remainCount, c.remain);
}

// Each bank's constants, and the slots that its content makes telling.
INSTANTIATE_TEST_SUITE_P(
    Results, WordLookupTest,
    ::testing::Values(
        LookupCase{"FirstWord", 1, 1, 0, 30, "color", "['kʌlə] 颜色", 8, 30, 30},
        LookupCase{"LastServedWord", 1, 1, 29, 30, "uncle", "['ʌŋkl] 叔叔、伯伯、舅舅、姑父、姨父", 8, 30, 1},
        LookupCase{"StoredSlot30IsNotServed", 1, 1, 30, std::nullopt, "", "", 8, 30, kUnchanged},
        LookupCase{"StoredSlot30OfLastChapter", 1, 8, 30, std::nullopt, "", "", 8, 30, kUnchanged},
        LookupCase{"IndexPastChapter", 1, 1, 31, -98, "", "", 8, 30, kUnchanged},
        LookupCase{"ChapterZeroIsAnEmptySuccess", 1, 0, 5, 30, "", "", 8, 30, 25},
        LookupCase{"ChapterPastBank", 1, 9, 0, -99, "", "", 8, 30, kUnchanged},
        LookupCase{"ChapterAtIndexEnd", 1, 9, 30, -99, "", "", 8, 30, kUnchanged},
        LookupCase{"IndexErrorWinsOverChapterError", 1, 9, 31, -98, "", "", 8, 30, kUnchanged},
        LookupCase{"NegativeChapter", 1, -1, 0, -99, "", "", 8, 30, kUnchanged},
        LookupCase{"NegativeIndex", 1, 1, -1, -98, "", "", 8, 30, kUnchanged},
        LookupCase{"NegativeIndexWins", 1, -1, -1, -98, "", "", 8, 30, kUnchanged},
        LookupCase{"LowestIndex", 1, 1, INT_MIN, -98, "", "", 8, 30, kUnchanged},
        LookupCase{"BankTypeZero", 0, 1, 0, -100, "", "", 0, 0, kUnchanged},
        LookupCase{"BankTypeThirteen", 13, 1, 0, -100, "", "", 0, 0, kUnchanged},
        LookupCase{"PrimaryOne", 2, 14, 0, -99, "", "", 13, 11, kUnchanged},
        LookupCase{"PrimaryTwo", 3, 18, 0, -99, "", "", 17, 11, kUnchanged},
        LookupCase{"PrimaryThree", 4, 15, 0, -99, "", "", 14, 11, kUnchanged},
        LookupCase{"PrimaryFour", 5, 23, 0, -99, "", "", 22, 11, kUnchanged},
        LookupCase{"PrimaryFive", 6, 20, 0, -99, "", "", 19, 16, kUnchanged},
        LookupCase{"PrimarySix", 7, 26, 0, -99, "", "", 25, 52, kUnchanged},
        LookupCase{"MiddleOne", 8, 19, 0, -99, "", "", 18, 51, kUnchanged},
        LookupCase{"MiddleTwo", 9, 12, 0, -99, "", "", 11, 51, kUnchanged},
        LookupCase{"MiddleThree", 10, 9, 0, -99, "", "", 8, 52, kUnchanged},
        LookupCase{"CollegeThree", 11, 19, 0, -99, "", "", 18, 201, kUnchanged},
        LookupCase{"CollegeThreeIndexPast", 11, 18, 202, -98, "", "", 18, 201, kUnchanged},
        LookupCase{"CollegeThreeChapterZero", 11, 0, 200, 201, "", "", 18, 201, 1},
        LookupCase{"Graduate", 12, 34, 0, -99, "", "", 33, 201, kUnchanged},
        LookupCase{"GraduateChapterZero", 12, 0, 0, 201, "", "", 33, 201, 201},
        LookupCase{"PrimarySixCapitalised", 7, 1, 9, 52, "Cat", "/kæt/猫", 25, 52, 43},
        LookupCase{"PrimarySixLastServed", 7, 25, 51, 52, "Fur", "/fɜː(r)/毛", 25, 52, 1},
        LookupCase{"PrimaryFourBeforeItsEmptySlots", 5, 18, 7, 11, "sunny", "['sʌni]晴朗的", 22, 11, 4},
        LookupCase{"PrimaryFourEmptySlotInsideAChapter", 5, 18, 8, 11, "", "", 22, 11, 3},
        LookupCase{"PrimaryFourSecondEmptySlot", 5, 18, 9, 11, "", "", 22, 11, 2},
        LookupCase{"PrimaryFourAfterTheEmptySlots", 5, 18, 10, 11, "to", "have_?_必须;不得不", 22, 11, 1},
        LookupCase{"CollegeThreeLastServed", 11, 18, 200, 201, "manners", "礼貌", 18, 201, 1},
        LookupCase{"CollegeThreePastItsSlots", 11, 18, 201, std::nullopt, "", "", 18, 201, kUnchanged},
        LookupCase{"CollegeThreeEmptySlotInsideAChapter", 11, 6, 24, 201, "", "", 18, 201, 177},
        LookupCase{"GraduateSlotInsideItsBlock", 12, 7, 3, 201, "cyberspace", "['saibə,speis]网络空间", 33, 201, 198},
        LookupCase{"GraduateLastSlot", 12, 33, 200, 201, "venture", "['ventʃə]n.冒险,风险投资", 33, 201, 1},
        LookupCase{"MiddleOneLastServed", 8, 1, 50, 51, "see", "_?_ you!再见!", 18, 51, 1},
        LookupCase{"MiddleOnePastItsSlots", 8, 1, 51, std::nullopt, "", "", 18, 51, kUnchanged},
        LookupCase{"MiddleTwoEmptySlotInsideAChapter", 9, 6, 36, 51, "", "", 11, 51, 15},
        LookupCase{"MiddleTwoAfterTheEmptySlot", 9, 6, 37, 51, "chowder", "clam_?_蛤蜊海鲜汤", 11, 51, 14},
        LookupCase{"MiddleThreeLastServed", 10, 8, 51, 52, "robber", "/ˈrɔbə/强盗;抢劫者", 8, 52, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordLookupTest, HandsOutCopiesThatLeaveTheBankAsItWas) {
  QuilloryT* game = open(1, 1);
  ClassDateStruct first = game->getWordDate(1, 1, 0);
  first.word = "changed";
  const ClassDateStruct second = game->getWordDate(1, 1, 0);
  EXPECT_EQ(second.word, "color");
  // Reads the stored slot directly as well, indexed by chapter and then by word, so the check does
  // not rest on the lookup alone.
  EXPECT_EQ(game->childWords.wordTable[1][0].word, "color");
}

}  // namespace
}  // namespace gametest
