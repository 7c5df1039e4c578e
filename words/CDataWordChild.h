#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The children's words (bank type 1): 8 chapters of 30 words in rows of 31 slots;
// slot 30 of each chapter is stored but never served.
// The entries live in CDataWordChild.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordChild {
 public:
  CDataWordChild() { InitDate(); }
  ~CDataWordChild() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[8 + 1][31];
  std::int32_t chapterCount = 8;
  std::int32_t wordsPerChapter = 30;

 private:
  // Fills every chapter itself.
  void InitDate();
};
