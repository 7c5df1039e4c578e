#pragma once

// Helpers for the bank checkers: they read a bank through its public members, the way
// the bank lookup does, and count what a bank's content rules speak of.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bankchecks {

struct StoredEntry {
  int chapter;
  int slot;
  std::string_view word;
  std::string_view meaning;
};

// Every slot of rows 1 to chapterCount whose word is not empty, in storage order.
template <class Bank>
std::vector<StoredEntry> storedEntries(const Bank& bank) {
  std::vector<StoredEntry> entries;
  for (int chapter = 1; chapter <= bank.chapterCount; ++chapter) {
    int slot = 0;
    for (const auto& record : bank.wordTable[chapter]) {
      if (!record.word.empty()) entries.push_back({chapter, slot, record.word, record.meaning});
      ++slot;
    }
  }
  return entries;
}

enum class MeaningShape {
  BracketThenGloss,   // "[æpl]苹果"
  BracketBlankGloss,  // "['kʌlə] 颜色"
  SlashThenGloss,     // "/bʊk/书"
  PrefixThenBracket,  // "Mar[mɑ:tʃ]三月"
  Phrase,             // "pencil_?_铅笔盒"
  GlossOnly,          // "奇异果，猕猴桃"
  Other,
};

MeaningShape meaningShape(std::string_view meaning);

// The text between the first "[" and the "]" after it; empty when there is none.
std::string_view transcription(std::string_view meaning);

// What follows the transcription (and the one blank of the blank shape), or the whole
// meaning when it has no transcription.
std::string_view gloss(std::string_view meaning);

std::size_t countShape(const std::vector<StoredEntry>& entries, MeaningShape shape);
std::size_t distinctWords(const std::vector<StoredEntry>& entries);
std::size_t occurrences(const std::vector<StoredEntry>& entries, std::string_view word);
// Neighbouring stored entries (across chapter ends too) with the same word.
std::size_t consecutiveRepeats(const std::vector<StoredEntry>& entries);
// How many runs of neighbouring entries with the same word there are of each length (2 and more).
std::map<std::size_t, std::size_t> repeatRuns(const std::vector<StoredEntry>& entries);
// Distinct words when blanks inside or around a word are not counted (" hall" is "hall").
std::size_t distinctWordsBlanksIgnored(const std::vector<StoredEntry>& entries);

// Where "_?_" stands in a phrase's English part, the text before the gloss with a
// transcription before or after the phrase left out: it opens the part when only blanks
// stand before it, ends it when only blanks and the marks ! ? . , stand after it, and
// stands inside it otherwise. None: the meaning holds no "_?_".
enum class Placement { None, Opens, Inside, Ends };
Placement placeholderPlacement(std::string_view meaning);

// The English part as above.
std::string englishPart(std::string_view meaning);
// Where a phrase's gloss begins: at its first Chinese character, full-width mark or "…"
// outside its transcription (the first text in square brackets or between slashes).
std::size_t phraseGlossStart(std::string_view meaning);

bool blanksOnly(std::string_view text);

// Whether the word is one or more of the letters "a" to "z" and nothing else.
bool lettersAToZ(std::string_view word);

// The text's Unicode code points; invalid UTF-8 yields U+FFFD for the bad byte.
std::u32string codePoints(std::string_view utf8);

}  // namespace bankchecks
