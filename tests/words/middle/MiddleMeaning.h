#pragma once

// What the three junior-high checkers share: how these banks write a meaning (its form,
// transcription and gloss), and the tables of pinned entries, counts and copied blocks
// that each checker fills for its bank.

#include "tests/words/BankChecks.h"
#include "tests/words/PinnedEntries.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace middlebanks {

using bankchecks::expectPinned;
using bankchecks::PinnedEntry;
using bankchecks::StoredEntry;
using Entries = std::vector<StoredEntry>;

enum class Form {
  SlashThenGloss,    // "/gud/好的", " /ɪmˈplɔɪiː/ 职工;雇员"
  BracketThenGloss,  // "['kærɪdʒ]马车"
  GlossThenSlash,    // "鼓/drʌm/"
  Phrase,            // "Good_?_!早上好!", "ping_?_/'piŋpɔŋ/乒乓球"
  WrittenOut,        // "depend on取决于": a phrase with the headword itself
  GlossOnly,         // "爱尔兰"
  Other,
};

struct Meaning {
  Form form = Form::Other;
  bool leadingBlank = false;       // one blank before the first slash
  bool blankBeforeGloss = false;   // one blank between the transcription or phrase and the gloss
  std::string_view transcription;  // between its brackets or slashes; empty when there is none
  char opening = 0;                // the transcription's opening mark, '[' or '/'
  std::string_view gloss;
};

Meaning parseMeaning(std::string_view meaning, std::string_view word);

// A gloss is Chinese text: none of these stands in one.
inline constexpr std::string_view latinLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

using Count = std::function<std::size_t(const Entries&)>;

std::size_t countWhere(const Entries& entries, const std::function<bool(const StoredEntry&)>& test);
// Counts of the entries whose parsed meaning, or whose headword, passes the test.
Count meaningsWhere(std::function<bool(const Meaning&)> test);
Count wordsWhere(std::function<bool(std::string_view)> test);
Count formCount(Form form);
Count placementCount(bankchecks::Placement placement);
Count entriesOf(std::string_view word);
// Headwords that stand in more than one entry.
std::size_t repeatedWords(const Entries& entries);
std::size_t occurrencesOf(std::string_view text, std::string_view part);
bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts);

struct CountRule {
  const char* what;
  std::size_t least;
  std::size_t most;
  Count count;
};

void expectCounts(const Entries& entries, std::span<const CountRule> rules);

// Every code point of the text is in the allowed set.
void expectLettersFrom(std::string_view text, std::u32string_view allowed, const char* what);

// Slots first to last of one chapter that hold the same slots of an earlier chapter.
struct CopiedBlock {
  int chapter;
  int from;
  int first;
  int last;
};

template <class Bank>
bool sameEntry(const Bank& bank, int chapter, int otherChapter, int slot) {
  const auto& one = bank.wordTable[chapter][slot];
  const auto& other = bank.wordTable[otherChapter][slot];
  return one.word == other.word && one.meaning == other.meaning;
}

// Each block equals its source slot for slot; every other slot of a chapter with blocks,
// and every slot of a bank without any, differs from the same slot of every other chapter.
template <class Bank>
void expectCopiedBlocksOnly(const Bank& bank, std::span<const CopiedBlock> blocks) {
  const auto copied = [&blocks](int chapter, int slot) {
    for (const auto& block : blocks)
      if (block.chapter == chapter && slot >= block.first && slot <= block.last) return true;
    return false;
  };
  for (const auto& block : blocks)
    for (int slot = block.first; slot <= block.last; ++slot)
      EXPECT_TRUE(sameEntry(bank, block.chapter, block.from, slot))
          << "chapter " << block.chapter << " slot " << slot << " against chapter " << block.from;
  for (int chapter = 1; chapter <= bank.chapterCount; ++chapter)
    for (int other = chapter + 1; other <= bank.chapterCount; ++other)
      for (int slot = 0; slot < bank.wordsPerChapter; ++slot) {
        if (!copied(other, slot) && !bank.wordTable[chapter][slot].word.empty()) {
          EXPECT_FALSE(sameEntry(bank, chapter, other, slot))
              << "chapter " << other << " slot " << slot << " repeats chapter " << chapter;
        }
      }
}

}  // namespace middlebanks
