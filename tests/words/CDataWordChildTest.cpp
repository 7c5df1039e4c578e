// The children's bank against everything its content is known by: the entries that
// pin chapters and themes, the counts of its headwords and meaning shapes, and the
// style of every entry.

#include "BankChecks.h"
#include "PinnedEntries.h"

#include "words/CDataWordChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using namespace bankchecks;

// Builds a fresh bank for each test and lists its stored entries once, so the tests can count and
// inspect without walking the table themselves.
class CDataWordChildContent : public ::testing::Test {
 protected:
  // Must stay declared before the entries: members are initialized in this order, and the entries
  // hold views into the bank's texts.
  const std::unique_ptr<CDataWordChild> bank = std::make_unique<CDataWordChild>();
  const std::vector<StoredEntry> entries = storedEntries(*bank);
};

// Each chapter's first headword, last served headword (slot 29) and unserved slot 30;
// the entries quoted word for word; and where each theme begins, in theme order.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "color", "['kʌlə] 颜色"},
    {1, 29, "uncle", ""},
    {1, 30, "body", "['bɔdi] 身体"},
    {2, 0, "hair", ""},
    {2, 29, "peach", ""},
    {2, 30, "pear", ""},
    {3, 0, "pineapple", ""},
    {3, 29, "taxi", ""},
    {3, 30, "subway", ""},
    {4, 0, "train", ""},
    {4, 29, "deer", ""},
    {4, 30, "giraffe", ""},
    {5, 0, "camel", ""},
    {5, 29, "blackbird", ""},
    {5, 30, "magpie", ""},
    {6, 0, "swallow", ""},
    {6, 29, "knee", ""},
    {6, 30, "throat", ""},
    {7, 0, "chest", ""},
    {7, 29, "dictionary", ""},
    {7, 30, "encyclopedia", ""},
    {8, 0, "atlas", ""},
    {8, 29, "parking", ""},
    {8, 30, "cushion", ""},

    {1, 9, "pink ", "[piŋk] 粉色"},
    {1, 20, "sister ", ""},
    {2, 27, "apple", "[æpl]苹果"},
    {3, 4, "kiwifruit", "奇异果，猕猴桃"},

    {1, 12, "family", ""},  // colours, then the family
    {2, 21, "fruit", ""},   // the body from chapter 1 slot 30, then fruit
    {3, 14, "car", ""},     // vehicles
    {4, 3, "number", ""},   // numbers
    {4, 20, "animal", ""},  // animals, birds among them
    {6, 6, "body", ""},     // the body again
    {7, 10, "school", ""},  // school things
};

TEST_F(CDataWordChildContent, HoldsItsPinnedEntries) { expectPinned(*bank, pinnedEntries); }

// One expected count with its inclusive limits. Equal limits demand an exact number; different
// ones leave the bank's content some room.
struct CountRule {
  const char* what;
  std::size_t least;
  std::size_t most;
  std::function<std::size_t(const std::vector<StoredEntry>&)> count;
};

// The counting rules below share this helper; it turns count_if's signed result into the type that
// the limits are compared in.
std::size_t countWhere(const std::vector<StoredEntry>& entries, const std::function<bool(const StoredEntry&)>& test) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), test));
}

// Returns a closure that owns its copy of the shape, so it stays usable in the rule table after
// this call has ended.
std::function<std::size_t(const std::vector<StoredEntry>&)> shapeCount(MeaningShape shape) {
  return [shape](const auto& entries) { return countShape(entries, shape); };
}

// Counts entries, not separators: a gloss with three semicolons adds one. The closure keeps just a
// view of the separator, so the text passed in must outlive it, as string literals do.
std::function<std::size_t(const std::vector<StoredEntry>&)> glossesWith(std::string_view separator) {
  return [separator](const auto& entries) {
    return countWhere(entries, [separator](const auto& entry) {
      return gloss(entry.meaning).find(separator) != std::string_view::npos;
    });
  };
}

bool endsWithSeparator(std::string_view text) {
  // The full-width separators take three bytes each in UTF-8, so the ends are compared as strings
  // and not as single characters.
  for (const std::string_view separator : {";", "；", "，", "、"})
    if (text.ends_with(separator)) return true;
  return false;
}

TEST_F(CDataWordChildContent, HasItsCounts) {
  // An upper limit that no count over the entries can reach, for rules that ask for at least one
  // hit.
  const std::size_t any = entries.size() + 1;
  // The exact numbers hang together: 8 chapters of 31 slots make 248 entries, and the three shapes
  // add up to the same, 182 + 62 + 4. Changing one entry's shape therefore moves two of the
  // counts.
  const CountRule rules[] = {
      {"entries stored (all 31 slots of 8 chapters)", 248, 248, [](const auto& e) { return e.size(); }},
      {"distinct headwords", 205, 205, distinctWords},
      {"entries of \"head\"", 3, 3, [](const auto& e) { return occurrences(e, "head"); }},
      {"neighbouring entries of one headword", 0, 0, consecutiveRepeats},
      {"words ending in a blank", 2, 2,
       [](const auto& e) { return countWhere(e, [](const auto& entry) { return entry.word.ends_with(' '); }); }},
      {"transcriptions followed directly by the gloss", 182, 182, shapeCount(MeaningShape::BracketThenGloss)},
      {"transcriptions followed by one blank and the gloss", 62, 62, shapeCount(MeaningShape::BracketBlankGloss)},
      {"glosses alone", 4, 4, shapeCount(MeaningShape::GlossOnly)},
      {"the blank shape in chapters 1 and 2 (most of the 62)", 32, 62,
       [](const auto& e) {
         // The lower limit of 32 is one more than half of 62, which is what "most" means in the
         // rule's text.
         return countWhere(e, [](const auto& entry) {
           return entry.chapter <= 2 && meaningShape(entry.meaning) == MeaningShape::BracketBlankGloss;
         });
       }},
      {"glosses with \";\"", 1, any, glossesWith(";")},
      {"glosses with \"；\"", 1, any, glossesWith("；")},
      {"glosses with \"，\"", 1, any, glossesWith("，")},
      {"glosses with \"、\"", 1, any, glossesWith("、")},
      {"glosses ending in a separator", 1, any,
       [](const auto& e) {
         // The gloss is cut out first, though it always reaches to the meaning's end, so the test
         // reads the same text as the separator rules above.
         return countWhere(e, [](const auto& entry) { return endsWithSeparator(gloss(entry.meaning)); });
       }},
  };
  for (const auto& rule : rules) {
    // Computed once and held against both limits; EXPECT lets the remaining rules run after a
    // failure, so one run reports each count that is off.
    const std::size_t count = rule.count(entries);
    EXPECT_GE(count, rule.least) << rule.what;
    EXPECT_LE(count, rule.most) << rule.what;
  }
}

// The emptiness test is needed because all_of accepts an empty range.
bool lowerCaseLetters(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The bank writes transcriptions with ASCII letters and marks (' , :) and these IPA letters.
constexpr std::u32string_view transcriptionLetters = U"abdefghijklmnoprstuvwz',: æðŋɑɔəʃʌʒεθ";

TEST_F(CDataWordChildContent, WritesEveryEntryInTheBankStyle) {
  for (const auto& entry : entries) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << "\" \"" << entry.meaning << '"');
    // These two headwords are stored with a blank at the end. They are named one by one, so a
    // blank slipping into another word still fails.
    const bool trailingBlank = entry.word == "pink " || entry.word == "sister ";
    EXPECT_TRUE(lowerCaseLetters(trailingBlank ? entry.word.substr(0, entry.word.size() - 1) : entry.word));

    const auto shape = meaningShape(entry.meaning);
    // Phrases, slashed transcriptions and text before a bracket are refused here, so the checks
    // below deal with a bracket at the start or none.
    EXPECT_TRUE(shape == MeaningShape::BracketThenGloss || shape == MeaningShape::BracketBlankGloss ||
                shape == MeaningShape::GlossOnly);
    // A gloss alone has an empty transcription, so the loop does nothing for it. Code points are
    // compared because an IPA letter takes more than one byte.
    for (const char32_t letter : codePoints(transcription(entry.meaning))) {
      EXPECT_NE(transcriptionLetters.find(letter), std::u32string_view::npos)
          << "U+" << std::hex << static_cast<std::uint32_t>(letter) << " in the transcription";
    }

    const auto text = gloss(entry.meaning);
    EXPECT_FALSE(text.empty());
    // In the blank shape gloss has already dropped the one permitted blank, so a blank found here
    // is an extra one. The byte search cannot hit the middle of a Chinese character, since UTF-8
    // uses ASCII bytes for ASCII characters alone.
    EXPECT_EQ(text.find_first_of(" ,[]"), std::string_view::npos) << "a blank, ASCII comma or bracket in the gloss";
  }
}

}  // namespace
