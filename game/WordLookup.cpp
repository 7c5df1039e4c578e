#include <cstddef>
#include <type_traits>

#include "game/QuilloryT.h"

template <class Visit>
bool QuilloryT::withBank(int bankType, Visit&& visit) const {
  switch (bankType) {
    case 1:
      visit(childWords);
      return true;
    case 2:
      visit(primaryOneWords);
      return true;
    case 3:
      visit(primaryTwoWords);
      return true;
    case 4:
      visit(primaryThreeWords);
      return true;
    case 5:
      visit(primaryFourWords);
      return true;
    case 6:
      visit(primaryFiveWords);
      return true;
    case 7:
      visit(primarySixWords);
      return true;
    case 8:
      visit(middleOneWords);
      return true;
    case 9:
      visit(middleTwoWords);
      return true;
    case 10:
      visit(middleThreeWords);
      return true;
    case 11:
      visit(collegeThreeWords);
      return true;
    case 12:
      visit(graduateWords);
      return true;
    default:
      return false;
  }
}

// Only upper bounds matter to a caller; a negative chapter or index, which none passes, fails
// like one past the end, so that nothing below the table is ever read. The served width is the
// bank's words per chapter, which may be narrower than its table (the children's rows).
template <class Bank>
ClassDateStruct QuilloryT::readSlot(const Bank& bank, int chapter, int index) {
  using Table = decltype(bank.wordTable);
  constexpr std::size_t rows = std::extent_v<Table, 0>;
  constexpr std::size_t columns = std::extent_v<Table, 1>;

  ClassDateStruct record;
  curChapterCount = bank.chapterCount;
  curWordsPerChapter = bank.wordsPerChapter;
  const bool chapterFits = chapter >= 0 && chapter <= bank.chapterCount;
  if (!chapterFits) record.code = -99;
  if (chapterFits && index >= 0 && index < bank.wordsPerChapter) {
    const auto row = static_cast<std::size_t>(chapter);
    const auto column = static_cast<std::size_t>(index);
    if (row < rows && column < columns) {
      record.word = bank.wordTable[row][column].word;
      record.meaning = bank.wordTable[row][column].meaning;
    }
    record.code = bank.wordsPerChapter;
    remainCount = bank.wordsPerChapter - index;
  }
  if (index < 0 || index > bank.wordsPerChapter) record.code = -98;
  return record;
}

ClassDateStruct QuilloryT::getWordDate(int bankType, int chapter, int index) {
  ClassDateStruct record;
  const bool selected = withBank(bankType, [&](const auto& bank) { record = readSlot(bank, chapter, index); });
  if (!selected) {
    record.code = -100;
    curChapterCount = 0;
    curWordsPerChapter = 0;
  }
  return record;
}
