#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The words of junior-high grade two (bank type 9): 11 chapters of 51 words.
// The entries live in CDataWordMiddleTwo.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordMiddleTwo {
 public:
  CDataWordMiddleTwo() { InitDate(); }
  ~CDataWordMiddleTwo() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[11 + 1][51];
  std::int32_t chapterCount = 11;
  std::int32_t wordsPerChapter = 51;

 private:
  // Calls InitDate1 to InitDate11 in ascending order.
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
};
