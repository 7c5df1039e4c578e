/*
 * Splits the stored meaning of a vocabulary entry into form, transcription and gloss, and builds
 * the checks of whole word banks on that split. The count makers return closures that a checker
 * puts in its table of rules; expectCounts later runs them over the entries. The style check
 * parses each meaning anew and tests its parts against the bank's rules. No parsed result is kept
 * between checks.
 */
#include "PrimaryMeaning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace primarybanks {

namespace {

// The transcription and gloss of a text that starts with its opening mark.
Meaning transcriptionFirst(std::string_view body) {
  Meaning meaning;
  meaning.opening = body.front();
  // The search starts at 1 because a slash closes itself: from 0 it would find the opening mark.
  const auto close = body.find(meaning.opening == '[' ? ']' : '/', 1);
  if (close == std::string_view::npos) {
    // An unclosed bracket keeps only its opening mark and stays Form::Other; an unclosed slash can
    // still be split where the gloss starts.
    if (meaning.opening == '[') return meaning;
    const auto start = bankchecks::phraseGlossStart(body);
    meaning.form = start < body.size() ? Form::Unclosed : Form::Other;
    meaning.transcription = body.substr(1, start - 1);
    meaning.gloss = body.substr(start);
    return meaning;
  }
  meaning.transcription = body.substr(1, close - 1);
  meaning.blankAfterOpening = meaning.transcription.starts_with(' ');
  auto rest = body.substr(close + 1);
  meaning.blankBeforeGloss = rest.starts_with(' ');
  if (meaning.blankBeforeGloss) rest.remove_prefix(1);
  // One blank before the gloss is accepted and already removed here. "[x]" is Bare, "[x] " is
  // Other because nothing follows the blank, and a second blank also gives Other.
  meaning.form = rest.empty()            ? (meaning.blankBeforeGloss ? Form::Other : Form::Bare)
                 : rest.starts_with(' ') ? Form::Other
                                         : Form::Transcribed;
  meaning.gloss = rest;
  return meaning;
}

}  // namespace

// The views in the result point into text, which must outlive them.
Meaning parseMeaning(std::string_view text) {
  Meaning meaning;
  // Tested first, since "have a_?_[luk]看一看" would otherwise pass for the prefixed form, with "have
  // a_?_" as prefix.
  if (text.find("_?_") != std::string_view::npos) {
    meaning.form = Form::Phrase;
    const auto start = bankchecks::phraseGlossStart(text);
    meaning.gloss = text.substr(start);
    const auto open = text.find('[');
    // A bracket at or after the gloss start belongs to the gloss.
    if (open != std::string_view::npos && open < start) {
      meaning.opening = '[';
      meaning.transcription = text.substr(open + 1, text.find(']', open) - open - 1);
    }
    return meaning;
  }
  const bool leadingBlank = text.starts_with(' ');
  const auto body = leadingBlank ? text.substr(1) : text;
  if (body.starts_with('/') || body.starts_with('[')) {
    meaning = transcriptionFirst(body);
  } else if (const auto open = body.find('['); open != std::string_view::npos && open > 0) {
    // "Mar[mɑ:tʃ]三月" has open = 3, so the prefix is "Mar". It is set after this assignment, which
    // replaces the whole struct. A prefix before a bare transcription ends as Other.
    meaning = transcriptionFirst(body.substr(open));
    if (meaning.form == Form::Transcribed) {
      meaning.form = Form::Prefixed;
      meaning.prefix = body.substr(0, open);
    } else {
      meaning.form = Form::Other;
    }
  } else if (!body.empty() && !leadingBlank && body.find_first_of("/]") == std::string_view::npos) {
    // Brackets after the start went to the branch above, so a gloss alone holds no slash or square
    // bracket.
    meaning.form = Form::GlossOnly;
    meaning.gloss = body;
  }
  // Set last because the branches above may overwrite meaning.
  meaning.leadingBlank = leadingBlank && meaning.form != Form::Other;
  return meaning;
}

bool isTranscribed(const Meaning& meaning, char opening) {
  return meaning.form == Form::Transcribed && meaning.opening == opening;
}

std::size_t countWhere(const Entries& entries, const std::function<bool(const StoredEntry&)>& test) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), test));
}

Count meaningsWhere(std::function<bool(const Meaning&)> test) {
  // The closure owns the test, so it can outlive this call; the inner lambda may borrow it because
  // countWhere finishes first.
  return [test = std::move(test)](const Entries& entries) {
    return countWhere(entries, [&test](const auto& entry) { return test(parseMeaning(entry.meaning)); });
  };
}

Count wordsWhere(std::function<bool(std::string_view)> test) {
  return [test = std::move(test)](const Entries& entries) {
    return countWhere(entries, [&test](const auto& entry) { return test(entry.word); });
  };
}

Count placementCount(bankchecks::Placement placement) {
  return [placement](const Entries& entries) {
    return countWhere(entries, [placement](const auto& entry) {
      return bankchecks::placeholderPlacement(entry.meaning) == placement;
    });
  };
}

// The closure keeps only a view of part, whose characters must live as long as the returned Count.
Count inGlosses(std::string_view part) {
  return [part](const Entries& entries) {
    std::size_t count = 0;
    for (const auto& entry : entries) {
      const auto gloss = parseMeaning(entry.meaning).gloss;
      // Steps past each hit, so overlaps count once: "aa" stands twice in "aaaa". An empty part
      // would never advance.
      for (auto at = gloss.find(part); at != std::string_view::npos; at = gloss.find(part, at + part.size())) ++count;
    }
    return count;
  };
}

bool capitalInitial(std::string_view word) { return !word.empty() && word.front() >= 'A' && word.front() <= 'Z'; }

void expectCounts(const Entries& entries, std::span<const CountRule> rules) {
  // EXPECT_EQ does not stop the test, so one run reports every count that differs.
  for (const auto& rule : rules) EXPECT_EQ(rule.count(entries), rule.expected) << rule.what;
}

namespace {

bool inCase(std::string_view word, WordCase wordCase) {
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto letter = [&lower](char c) { return lower(c) || (c >= 'A' && c <= 'Z'); };
  // Needed before front(), and because all_of is true for an empty range.
  if (word.empty()) return false;
  switch (wordCase) {
    case WordCase::Lower:
      return std::all_of(word.begin(), word.end(), lower);
    case WordCase::CapitalFirst:
      // The capital is optional: "book" and "Summer" pass, "TV" does not.
      return letter(word.front()) && std::all_of(word.begin() + 1, word.end(), lower);
    case WordCase::Any:
      return std::all_of(word.begin(), word.end(), letter);
  }
  return false;
}

}  // namespace

void expectEveryEntryInStyle(const Entries& entries, const EntryStyle& style) {
  for (const auto& entry : entries) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << "\" \"" << entry.meaning << '"');
    EXPECT_TRUE(inCase(entry.word, style.wordCase)) << "ASCII letters in the bank's case";
    const auto meaning = parseMeaning(entry.meaning);
    EXPECT_TRUE(style.formAllowed(meaning)) << "the form of the meaning";
    // Compares whole code points, as one phonetic letter can take several bytes.
    for (const char32_t letter : bankchecks::codePoints(meaning.transcription)) {
      EXPECT_NE(style.transcriptionLetters.find(letter), std::u32string_view::npos)
          << "U+" << std::hex << static_cast<std::uint32_t>(letter) << " in the transcription";
    }
    // Holds both ways: a bare meaning has no gloss, and any other form without one fails, even if
    // formAllowed accepts it.
    EXPECT_EQ(meaning.gloss.empty(), meaning.form == Form::Bare);
    for (const auto part : style.notInGloss)
      EXPECT_EQ(meaning.gloss.find(part), std::string_view::npos) << '"' << part << "\" in the gloss";
  }
}

}  // namespace primarybanks
