#pragma once

// Entries that a bank's content must hold word for word, checked through the bank's members.

#include <gtest/gtest.h>

#include <span>
#include <string_view>

namespace bankchecks {

struct PinnedEntry {
  int chapter;
  int slot;
  std::string_view word;     // empty: the slot holds no entry
  std::string_view meaning;  // empty beside a word: the meaning is not pinned
};

template <class Bank>
void expectPinned(const Bank& bank, std::span<const PinnedEntry> pinned) {
  for (const auto& entry : pinned) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot);
    const auto& record = bank.wordTable[entry.chapter][entry.slot];
    EXPECT_EQ(record.word, entry.word);
    if (!entry.meaning.empty() || entry.word.empty()) {
      EXPECT_EQ(record.meaning, entry.meaning);
    }
  }
}

}  // namespace bankchecks
