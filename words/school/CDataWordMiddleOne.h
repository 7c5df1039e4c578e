#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The words of junior-high grade one (bank type 8): 18 chapters of 51 words.
// The entries live in CDataWordMiddleOne.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordMiddleOne {
 public:
  CDataWordMiddleOne() { InitDate(); }
  ~CDataWordMiddleOne() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[18 + 1][51];
  std::int32_t chapterCount = 18;
  std::int32_t wordsPerChapter = 51;

 private:
  // Calls InitDate1 to InitDate18 in ascending order.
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
  void InitDate15();
  void InitDate16();
  void InitDate17();
  void InitDate18();
};
