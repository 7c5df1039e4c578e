#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The high-school words (bank type 11): 18 chapters of 201 words.
// The entries live in CDataWordCollegeThree.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordCollegeThree {
 public:
  CDataWordCollegeThree() { InitDate(); }
  ~CDataWordCollegeThree() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[18 + 1][201];
  std::int32_t chapterCount = 18;
  std::int32_t wordsPerChapter = 201;

 private:
  // Calls InitDate01 to InitDate18 in ascending order.
  void InitDate();
  // Each fills the one chapter that its number names.
  void InitDate01();
  void InitDate02();
  void InitDate03();
  void InitDate04();
  void InitDate05();
  void InitDate06();
  void InitDate07();
  void InitDate08();
  void InitDate09();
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
