#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The words of junior-high grade three (bank type 10): 8 chapters of 52 words.
// The entries live in CDataWordMiddleThree.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordMiddleThree {
 public:
  CDataWordMiddleThree() { InitDate(); }
  ~CDataWordMiddleThree() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[8 + 1][52];
  std::int32_t chapterCount = 8;
  std::int32_t wordsPerChapter = 52;

 private:
  // Calls InitDate1 to InitDate8 in ascending order.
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
};
