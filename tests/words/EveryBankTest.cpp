// What holds for every bank whatever its content: constants, table shape, an empty
// row 0, no word of blanks alone, and independent instances.

#include "BankChecks.h"

#include "words/CDataWordChild.h"
#include "words/graduate/CDataWordGraduate.h"
#include "words/high/CDataWordCollegeThree.h"
#include "words/school/CDataWordMiddleOne.h"
#include "words/school/CDataWordMiddleThree.h"
#include "words/school/CDataWordMiddleTwo.h"
#include "words/school/CDataWordPrimaryFive.h"
#include "words/school/CDataWordPrimaryFour.h"
#include "words/school/CDataWordPrimaryOne.h"
#include "words/school/CDataWordPrimarySix.h"
#include "words/school/CDataWordPrimaryThree.h"
#include "words/school/CDataWordPrimaryTwo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// One bank type with the numbers it must show. Words and Columns differ for the children's bank
// alone, where a row stores 31 slots and 30 are served.
template <class BankType, int Chapters, int Words, int Columns>
struct BankCase {
  using Bank = BankType;
  static constexpr int chapters = Chapters;
  static constexpr int words = Words;
  static constexpr int columns = Columns;
};

using Banks =
    ::testing::Types<BankCase<CDataWordChild, 8, 30, 31>, BankCase<CDataWordPrimaryOne, 13, 11, 11>,
                     BankCase<CDataWordPrimaryTwo, 17, 11, 11>, BankCase<CDataWordPrimaryThree, 14, 11, 11>,
                     BankCase<CDataWordPrimaryFour, 22, 11, 11>, BankCase<CDataWordPrimaryFive, 19, 16, 16>,
                     BankCase<CDataWordPrimarySix, 25, 52, 52>, BankCase<CDataWordMiddleOne, 18, 51, 51>,
                     BankCase<CDataWordMiddleTwo, 11, 51, 51>, BankCase<CDataWordMiddleThree, 8, 52, 52>,
                     BankCase<CDataWordCollegeThree, 18, 201, 201>, BankCase<CDataWordGraduate, 33, 201, 201>>;

template <class Case>
class EveryBank : public ::testing::Test {
 protected:
  using Bank = typename Case::Bank;
  // The larger banks are half a megabyte: keep them off the stack.
  static std::unique_ptr<Bank> build() { return std::make_unique<Bank>(); }
};
// Runs each TYPED_TEST below once for every bank in the list, so a new bank is covered by adding
// its BankCase there.
TYPED_TEST_SUITE(EveryBank, Banks);

// Copies each word and meaning into strings of its own, row 0 and empty slots included, so the
// result stays valid after the bank is destroyed and keeps the position of every text.
template <class Bank>
std::vector<std::string> allTexts(const Bank& bank) {
  std::vector<std::string> texts;
  for (const auto& row : bank.wordTable)
    for (const auto& record : row) {
      texts.push_back(record.word);
      texts.push_back(record.meaning);
    }
  return texts;
}

TYPED_TEST(EveryBank, HasItsConstantsAndTableShape) {
  using Bank = typename TestFixture::Bank;
  // One row more than there are chapters, because chapters count from 1 and row 0 stays unused: 8
  // chapters need 9 rows.
  static_assert(std::extent_v<decltype(Bank::wordTable), 0> == TypeParam::chapters + 1);
  static_assert(std::extent_v<decltype(Bank::wordTable), 1> == TypeParam::columns);
  // A bank can be neither copied nor moved, so it stays where it was built; code that hands one on
  // has to pass a pointer or reference.
  static_assert(!std::is_copy_constructible_v<Bank> && !std::is_move_constructible_v<Bank>);
  // Without virtual functions the object carries no hidden table pointer in front of its members.
  static_assert(!std::is_polymorphic_v<Bank>);

  const auto bank = TestFixture::build();
  EXPECT_EQ(bank->chapterCount, TypeParam::chapters);
  EXPECT_EQ(bank->wordsPerChapter, TypeParam::words);

  // The lookup relies on the members' order: table, chapter count, words per chapter.
  const auto* table = reinterpret_cast<const char*>(&bank->wordTable);
  // Viewed as byte addresses within one object, the three members can be compared although their
  // types differ.
  const auto* chapters = reinterpret_cast<const char*>(&bank->chapterCount);
  const auto* words = reinterpret_cast<const char*>(&bank->wordsPerChapter);
  EXPECT_LT(table, chapters);
  EXPECT_LT(chapters, words);
}

TYPED_TEST(EveryBank, LeavesRowZeroEmpty) {
  const auto bank = TestFixture::build();
  for (const auto& record : bank->wordTable[0]) {
    EXPECT_EQ(record.word, "");
    EXPECT_EQ(record.meaning, "");
  }
}

TYPED_TEST(EveryBank, HoldsWholeEntriesOrWhollyEmptySlots) {
  const auto bank = TestFixture::build();
  // Walks the full row and not just wordsPerChapter slots, so a stored slot that is never served
  // has to obey the rules too.
  for (int chapter = 1; chapter <= bank->chapterCount; ++chapter) {
    int slot = 0;
    for (const auto& record : bank->wordTable[chapter]) {
      // The slot number advances inside the message, once per record, so the trace must stay a
      // single statement in this loop.
      SCOPED_TRACE(testing::Message() << "chapter " << chapter << " slot " << slot++);
      // The question cycle draws a letter that is not a blank: a word of blanks alone never ends.
      EXPECT_FALSE(bankchecks::blanksOnly(record.word)) << '"' << record.word << '"';
      // Both texts are filled or both are empty; a word without a meaning fails, and so does a
      // meaning without a word.
      EXPECT_EQ(record.word.empty(), record.meaning.empty()) << '"' << record.meaning << '"';
    }
  }
}

TYPED_TEST(EveryBank, InstancesAreEqualAndIndependent) {
  auto first = TestFixture::build();
  const auto second = TestFixture::build();
  // Taken as a copy while the first bank is alive, since it is compared again after that bank is
  // gone.
  const auto content = allTexts(*first);
  EXPECT_EQ(allTexts(*second), content);

  // If the two banks shared text storage, freeing the first would damage the second, and the
  // comparison below would show it or a memory checker would stop the read.
  first.reset();
  EXPECT_EQ(allTexts(*second), content) << "destroying one bank changed another";
}

}  // namespace
