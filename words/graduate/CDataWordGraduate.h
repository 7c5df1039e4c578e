#pragma once

#include <cstdint>

#include "words/ClassDateStruct.h"

// The college, CET and graduate words (bank type 12): 33 chapters of 201 words.
// The entries live in CDataWordGraduate.tsv beside this header; the build generates the fill
// operations from it.
class CDataWordGraduate {
 public:
  CDataWordGraduate() { InitDate(); }
  ~CDataWordGraduate() = default;

  // Row K holds chapter K; row 0 stays empty so that chapters count from 1.
  ClassDateStruct wordTable[33 + 1][201];
  std::int32_t chapterCount = 33;
  std::int32_t wordsPerChapter = 201;

 private:
  // Calls InitDate01 to InitDate33 in ascending order.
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
  void InitDate19();
  void InitDate20();
  void InitDate21();
  void InitDate22();
  void InitDate23();
  void InitDate24();
  void InitDate25();
  void InitDate26();
  void InitDate27();
  void InitDate28();
  void InitDate29();
  void InitDate30();
  void InitDate31();
  void InitDate32();
  void InitDate33();
};
