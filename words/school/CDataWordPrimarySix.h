#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The words of primary grade six (bank type 7): 25 chapters of 52 words.
// The entries live in CDataWordPrimarySix.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordPrimarySix {
 public:
  CDataWordPrimarySix() { InitDate(); }
  ~CDataWordPrimarySix() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[25 + 1][52];
  std::int32_t chapterCount = 25;
  std::int32_t wordsPerChapter = 52;

 private:
  // Calls InitDate1 to InitDate25 in ascending order.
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
  void InitDate19();
  void InitDate20();
  void InitDate21();
  void InitDate22();
  void InitDate23();
  void InitDate24();
  void InitDate25();
};
