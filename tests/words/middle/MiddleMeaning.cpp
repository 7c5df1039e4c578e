/*
 * Takes the banks' meaning strings apart and supplies the counting and checking helpers that the
 * tests' tables run on. parseMeaning sorts a text into a form by trying the placeholder first,
 * then an opening mark, then the remaining shapes; what fits none stays Form::Other. The factories
 * wrap a test into a Count that does its work only when expectCounts hands it the entries, parsing
 * each meaning anew for every rule that needs it. A Meaning holds views into the text it was
 * parsed from, so that text must outlive it.
 */
#include "MiddleMeaning.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace middlebanks {

namespace {

// The word must be bounded by blanks or the ends of the text: "depend" is found in "depend on",
// but "end" is not.
bool wholeWordAt(std::string_view text, std::string_view word) {
  // Moving on by one after a rejected match lets a later one succeed: "and" in "bandage and" fails
  // at 1 and passes at 8.
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || text[at - 1] == ' ';
    const bool after = at + word.size() == text.size() || text[at + word.size()] == ' ';
    if (before && after) return true;
  }
  return false;
}

// A transcription between the marks at the start of the text, then the gloss.
Meaning transcriptionThenGloss(std::string_view text, Form form, char close) {
  Meaning meaning;
  // The search starts behind the opening mark, which for a slash is the same character as the
  // closing one.
  const auto end = text.find(close, 1);
  if (end == std::string_view::npos) return meaning;
  auto rest = text.substr(end + 1);
  meaning.blankBeforeGloss = rest.starts_with(' ');
  if (meaning.blankBeforeGloss) rest.remove_prefix(1);
  // One blank has been taken off by now. A second blank, or no gloss at all, leaves the form at
  // Other.
  if (rest.empty() || rest.starts_with(' ')) return meaning;
  meaning.form = form;
  // For "/gud/好的" end is 4, so three bytes from position 1 give "gud".
  meaning.transcription = text.substr(1, end - 1);
  meaning.opening = text.front();
  meaning.gloss = rest;
  return meaning;
}

}  // namespace

Meaning parseMeaning(std::string_view text, std::string_view word) {
  // The placeholder has to be tested before the slashes and brackets, because a phrase may carry a
  // transcription too.
  if (text.find("_?_") != std::string_view::npos) {
    Meaning meaning;
    meaning.form = Form::Phrase;
    const auto start = bankchecks::phraseGlossStart(text);
    meaning.gloss = text.substr(start);
    // True for exactly one blank. In "_?_card  会员卡" the gloss starts at 9 and both 8 and 7 are
    // blanks, so it stays false.
    meaning.blankBeforeGloss = start >= 1 && text[start - 1] == ' ' && (start < 2 || text[start - 2] != ' ');
    const auto open = text.find_first_of("[/");
    // A mark counts only when it stands before the gloss; one inside the gloss opens no
    // transcription.
    if (open != std::string_view::npos && open < start) {
      const auto close = text.find(text[open] == '[' ? ']' : '/', open + 1);
      meaning.transcription = text.substr(open + 1, close - open - 1);
      meaning.opening = text[open];
    }
    return meaning;
  }
  const bool leadingBlank = text.starts_with(' ');
  const auto body = leadingBlank ? text.substr(1) : text;
  Meaning meaning;
  if (body.starts_with('/'))
    meaning = transcriptionThenGloss(body, Form::SlashThenGloss, '/');
  else if (body.starts_with('['))
    meaning = transcriptionThenGloss(body, Form::BracketThenGloss, ']');
  else if (leadingBlank || body.empty())
    return meaning;
  else if (body.ends_with('/') && body.find('/') + 1 < body.size() && body.find('/') > 0) {
    const auto open = body.find('/');
    meaning.form = Form::GlossThenSlash;
    // Offsets are in bytes. "鼓/drʌm/" has 10, with the first slash at 3, so the transcription is
    // the 5 bytes from position 4.
    meaning.transcription = body.substr(open + 1, body.size() - open - 2);
    meaning.opening = '/';
    meaning.gloss = body.substr(0, open);
  } else if (body.find_first_of("[]/") != std::string_view::npos)
    return meaning;
  else if (body.front() >= 'a' && body.front() <= 'z') {
    // No slash or bracket is left at this point, so a lower-case start means an English phrase. It
    // needs both a gloss and the headword as a whole word before it, otherwise the form stays
    // Other.
    const auto start = bankchecks::phraseGlossStart(body);
    if (start < body.size() && wholeWordAt(body.substr(0, start), word)) {
      meaning.form = Form::WrittenOut;
      meaning.gloss = body.substr(start);
    }
  } else {
    meaning.form = Form::GlossOnly;
    meaning.gloss = body;
  }
  meaning.leadingBlank = leadingBlank && meaning.form != Form::Other;
  return meaning;
}

std::size_t countWhere(const Entries& entries, const std::function<bool(const StoredEntry&)>& test) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), test));
}

Count meaningsWhere(std::function<bool(const Meaning&)> test) {
  // The test is moved into the returned function, which therefore owns it. The inner lambda may
  // refer to it because countWhere finishes before the call returns.
  return [test = std::move(test)](const Entries& entries) {
    return countWhere(entries, [&test](const auto& entry) { return test(parseMeaning(entry.meaning, entry.word)); });
  };
}

Count wordsWhere(std::function<bool(std::string_view)> test) {
  return [test = std::move(test)](const Entries& entries) {
    return countWhere(entries, [&test](const auto& entry) { return test(entry.word); });
  };
}

Count formCount(Form form) {
  return meaningsWhere([form](const Meaning& meaning) { return meaning.form == form; });
}

Count placementCount(bankchecks::Placement placement) {
  return [placement](const Entries& entries) {
    return countWhere(entries, [placement](const auto& entry) {
      return bankchecks::placeholderPlacement(entry.meaning) == placement;
    });
  };
}

// Only the view is stored, so the characters of word must outlive the Count.
Count entriesOf(std::string_view word) {
  return wordsWhere([word](std::string_view headword) { return headword == word; });
}

// Counts words, not entries: a headword with three entries adds one.
std::size_t repeatedWords(const Entries& entries) {
  std::map<std::string_view, std::size_t> counts;
  for (const auto& entry : entries) ++counts[entry.word];
  return static_cast<std::size_t>(
      std::count_if(counts.begin(), counts.end(), [](const auto& count) { return count.second > 1; }));
}

std::size_t occurrencesOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  // Stepping over the whole match counts occurrences that do not overlap, so "_?_?_" gives 1. The
  // part must not be empty, or the search would never advance.
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

bool containsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [text](std::string_view part) { return text.find(part) != std::string_view::npos; });
}

void expectCounts(const Entries& entries, std::span<const CountRule> rules) {
  for (const auto& rule : rules) {
    const std::size_t count = rule.count(entries);
    // Both bounds are inclusive, and EXPECT lets the remaining rules run after a failure.
    EXPECT_GE(count, rule.least) << rule.what;
    EXPECT_LE(count, rule.most) << rule.what;
  }
}

void expectLettersFrom(std::string_view text, std::u32string_view allowed, const char* what) {
  for (const char32_t letter : bankchecks::codePoints(text)) {
    // Whole code points are compared, since an IPA letter takes several bytes. The hexadecimal
    // value tells look-alikes apart, such as the colon, U+3a, and the length mark, U+2d0.
    EXPECT_NE(allowed.find(letter), std::u32string_view::npos)
        << "U+" << std::hex << static_cast<std::uint32_t>(letter) << " in the " << what;
  }
}

}  // namespace middlebanks
