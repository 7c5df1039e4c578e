/*
 * Sorts meanings by the way transcription and gloss are written, cuts them into those parts, and
 * counts words and shapes over a bank's stored entries. gloss and countShape both rest on
 * meaningShape, so a changed shape rule moves the counts and the glosses together. The phrase
 * helpers form a second chain: placeholderPlacement reads englishPart, which cuts at
 * phraseGlossStart. The functions keep no state, and the views they return point into the caller's
 * text.
 */
#include "BankChecks.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <set>
#include <utility>

namespace bankchecks {

MeaningShape meaningShape(std::string_view meaning) {
  // Tested first, so a phrase that also carries a transcription still counts as a phrase.
  if (meaning.find("_?_") != std::string_view::npos) return MeaningShape::Phrase;
  const auto open = meaning.find('[');
  // With no "[" the search starts at npos and finds nothing, so a lone "]" falls through to the
  // last test.
  const auto close = meaning.find(']', open);
  if (open != std::string_view::npos && close != std::string_view::npos) {
    if (open != 0) return MeaningShape::PrefixThenBracket;
    const auto rest = meaning.substr(close + 1);
    // Nothing after the bracket, or two blanks, fits neither bracket shape; exactly one blank
    // makes the blank shape.
    if (rest.empty() || rest.starts_with("  ")) return MeaningShape::Other;
    return rest.starts_with(' ') ? MeaningShape::BracketBlankGloss : MeaningShape::BracketThenGloss;
  }
  if (meaning.starts_with('/')) {
    const auto end = meaning.find('/', 1);
    return end != std::string_view::npos && end + 1 < meaning.size() ? MeaningShape::SlashThenGloss
                                                                     : MeaningShape::Other;
  }
  // A bracket still present here has no partner in the right order, so the text cannot pass as a
  // plain gloss.
  if (meaning.empty() || open != std::string_view::npos || meaning.find(']') != std::string_view::npos)
    return MeaningShape::Other;
  return MeaningShape::GlossOnly;
}

std::string_view transcription(std::string_view meaning) {
  const auto open = meaning.find('[');
  const auto close = meaning.find(']', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return {};
  return meaning.substr(open + 1, close - open - 1);
}

std::string_view gloss(std::string_view meaning) {
  switch (meaningShape(meaning)) {
    case MeaningShape::BracketThenGloss:
      return meaning.substr(meaning.find(']') + 1);
    case MeaningShape::BracketBlankGloss:
      // Two bytes are skipped, the bracket and its blank: "['kʌlə] 颜色" gives "颜色".
      return meaning.substr(meaning.find(']') + 2);
    case MeaningShape::SlashThenGloss:
      return meaning.substr(meaning.find('/', 1) + 1);
    default:
      return meaning;
  }
}

std::size_t countShape(const std::vector<StoredEntry>& entries, MeaningShape shape) {
  std::size_t count = 0;
  for (const auto& entry : entries) count += meaningShape(entry.meaning) == shape;
  return count;
}

std::size_t distinctWords(const std::vector<StoredEntry>& entries) {
  // The set holds views, so the bank behind the entries must outlive the call.
  std::set<std::string_view> words;
  for (const auto& entry : entries) words.insert(entry.word);
  return words.size();
}

std::size_t occurrences(const std::vector<StoredEntry>& entries, std::string_view word) {
  std::size_t count = 0;
  for (const auto& entry : entries) count += entry.word == word;
  return count;
}

std::size_t consecutiveRepeats(const std::vector<StoredEntry>& entries) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) count += entries[i].word == entries[i - 1].word;
  return count;
}

std::map<std::size_t, std::size_t> repeatRuns(const std::vector<StoredEntry>& entries) {
  std::map<std::size_t, std::size_t> runs;
  // Jumps from run to run: the words a a b c c c give {2: 1, 3: 1}, the single b being left out.
  for (std::size_t start = 0; start < entries.size();) {
    std::size_t end = start + 1;
    while (end < entries.size() && entries[end].word == entries[start].word) ++end;
    if (end - start > 1) ++runs[end - start];
    start = end;
  }
  return runs;
}

std::size_t distinctWordsBlanksIgnored(const std::vector<StoredEntry>& entries) {
  std::set<std::string> words;
  for (const auto& entry : entries) {
    std::string word;
    for (const char c : entry.word)
      if (c != ' ') word += c;
    words.insert(word);
  }
  return words.size();
}

namespace {

// The byte length of the UTF-8 sequence that starts with this byte.
std::size_t sequenceLength(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// The ellipsis U+2026 lies below the U+2E80 threshold and needs its own test.
bool startsGloss(char32_t point) { return point >= U'\u2E80' || point == U'\u2026'; }

// The first transcription of a meaning, marks included, as [open, close]; open is npos
// when there is none.
std::pair<std::size_t, std::size_t> transcriptionSpan(std::string_view meaning) {
  const auto open = meaning.find_first_of("[/");
  const auto close = open == std::string_view::npos ? open : meaning.find(meaning[open] == '[' ? ']' : '/', open + 1);
  // An unclosed mark yields npos twice, so callers treat it as ordinary text.
  return close == std::string_view::npos ? std::pair{close, close} : std::pair{open, close};
}

}  // namespace

std::size_t phraseGlossStart(std::string_view meaning) {
  const auto [open, close] = transcriptionSpan(meaning);
  for (std::size_t at = 0; at < meaning.size();) {
    // Skips the transcription whole, so nothing inside it is taken for the gloss. The walk moves
    // by whole UTF-8 sequences and its marks are ASCII, so it lands exactly on open.
    if (at == open) {
      at = close + 1;
      continue;
    }
    const auto length = sequenceLength(static_cast<unsigned char>(meaning[at]));
    if (startsGloss(codePoints(meaning.substr(at, length)).front())) return at;
    at += length;
  }
  return meaning.size();
}

std::string englishPart(std::string_view meaning) {
  std::string english(meaning.substr(0, phraseGlossStart(meaning)));
  // The span is sought again in the shortened text, because a transcription behind the gloss has
  // been cut off by now.
  const auto [open, close] = transcriptionSpan(english);
  if (open != std::string_view::npos) english.erase(open, close - open + 1);
  return english;
}

Placement placeholderPlacement(std::string_view meaning) {
  const auto english = englishPart(meaning);
  const auto at = english.find("_?_");
  if (at == std::string::npos) return Placement::None;
  // Tested before Ends, so a part that is nothing but "_?_" counts as Opens. "pencil_?_铅笔盒" has
  // the part "pencil_?_": the mark is at 6, the first non-blank at 0, and nothing follows 9, so it
  // Ends.
  if (english.find_first_not_of(' ') == at) return Placement::Opens;
  if (english.find_first_not_of(" !?.,", at + 3) == std::string::npos) return Placement::Ends;
  return Placement::Inside;
}

bool blanksOnly(std::string_view text) {
  return !text.empty() && text.find_first_not_of(" \t") == std::string_view::npos;
}

bool lettersAToZ(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::u32string codePoints(std::string_view utf8) { return engine::decodeUtf8(utf8); }

}  // namespace bankchecks
