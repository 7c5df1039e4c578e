#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The words of primary grade three (bank type 4): 14 chapters of 11 words.
// The entries live in CDataWordPrimaryThree.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordPrimaryThree {
 public:
  CDataWordPrimaryThree() { InitDate(); }
  ~CDataWordPrimaryThree() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[14 + 1][11];
  std::int32_t chapterCount = 14;
  std::int32_t wordsPerChapter = 11;

 private:
  // Calls InitDate1 to InitDate14 in ascending order.
  void InitDate();
  // Each fills the one chapter that its number names.
  void InitDate1();
  void InitDate2();
  void InitDate3();
  void InitDate4();
  void InitDate5();
  void InitDate6();
  void InitDate7();
  void InitDate8();
  void InitDate9();
  void InitDate10();
  void InitDate11();
  void InitDate12();
  void InitDate13();
  void InitDate14();
};
