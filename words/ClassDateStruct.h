#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One vocabulary entry. Inside a bank only word and meaning carry content; code is
// set only in the copy that the bank lookup hands out. An empty word marks an
// empty slot.
struct ClassDateStruct {
  std::int32_t code = 0;
  std::string word;
  std::string meaning;

  ClassDateStruct() = default;
  ~ClassDateStruct() = default;

  // Moving takes the texts over and leaves the source's texts empty (its code stays).
  // The exchange keeps a self-move harmless.
  ClassDateStruct(ClassDateStruct&& other) noexcept
      : code(other.code), word(std::exchange(other.word, {})), meaning(std::exchange(other.meaning, {})) {}

  ClassDateStruct& operator=(ClassDateStruct&& other) noexcept {
    code = other.code;
    word = std::exchange(other.word, {});
    meaning = std::exchange(other.meaning, {});
    return *this;
  }

  // Records are never copied whole: readers copy word and meaning one at a time.
  ClassDateStruct(const ClassDateStruct&) = delete;
  ClassDateStruct& operator=(const ClassDateStruct&) = delete;
};
