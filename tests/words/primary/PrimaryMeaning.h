#pragma once

// What the six primary checkers share: how these banks write a meaning (its form, its
// transcription with the blanks around it, its gloss), and the table of counts that each
// checker fills for its bank.

#include "tests/words/BankChecks.h"
#include "tests/words/PinnedEntries.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace primarybanks {

using bankchecks::expectPinned;
using bankchecks::PinnedEntry;
using bankchecks::StoredEntry;
using Entries = std::vector<StoredEntry>;

enum class Form {
  Transcribed,  // a transcription, then the gloss: "/bʊk/书", " /skuːl/学校", "['piktʃə]画;图画"
  Unclosed,     // an opening slash that is never closed: "/ˈfɑːðə(r)爸爸"
  Prefixed,     // a short prefix before the bracketed transcription: "Mar[mɑ:tʃ]三月"
  Bare,         // a transcription with no gloss: "[,ju:ni'və:səti]"
  Phrase,       // "_?_" for the headword, then the gloss: "pencil_?_铅笔盒", "have a_?_[luk]看一看"
  GlossOnly,    // "饺子", "Aug八月"
  Other,
};

struct Meaning {
  Form form = Form::Other;
  char opening = 0;                // the transcription's opening mark, '/' or '['; 0 when there is none
  bool leadingBlank = false;       // one blank before the opening mark
  bool blankAfterOpening = false;  // one blank right after the opening mark
  bool blankBeforeGloss = false;   // one blank between the closing mark and the gloss
  std::string_view prefix;         // before the bracket of the prefixed form
  std::string_view transcription;  // between the marks (to the gloss when unclosed)
  std::string_view gloss;
};

Meaning parseMeaning(std::string_view meaning);

bool isTranscribed(const Meaning& meaning, char opening);

using Count = std::function<std::size_t(const Entries&)>;

std::size_t countWhere(const Entries& entries, const std::function<bool(const StoredEntry&)>& test);
Count meaningsWhere(std::function<bool(const Meaning&)> test);
Count wordsWhere(std::function<bool(std::string_view)> test);
Count placementCount(bankchecks::Placement placement);
// How often the part stands in all glosses together.
Count inGlosses(std::string_view part);

bool capitalInitial(std::string_view word);

struct CountRule {
  const char* what;
  std::size_t expected;
  Count count;
};

void expectCounts(const Entries& entries, std::span<const CountRule> rules);

// How a bank writes its headwords and meanings, for the check of every entry.
enum class WordCase {
  Lower,         // "book"
  CapitalFirst,  // "book", "Summer"
  Any,           // "book", "Cat", "TV"
};

struct EntryStyle {
  WordCase wordCase;
  std::function<bool(const Meaning&)> formAllowed;
  std::u32string_view transcriptionLetters;
  std::vector<std::string_view> notInGloss;
};

// Every headword is ASCII letters in the bank's case; every meaning has an allowed form,
// a transcription of the allowed letters and a gloss (none only in the bare form) without
// the parts that the bank's glosses never hold.
void expectEveryEntryInStyle(const Entries& entries, const EntryStyle& style);

}  // namespace primarybanks
