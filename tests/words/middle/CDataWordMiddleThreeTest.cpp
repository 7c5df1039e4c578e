// The bank of junior-high grade three against everything its content is known by: its
// chapters' first and last headwords and quoted entries, the counts of its meaning
// forms, blanks, placeholders, repeats and headwords, its lack of repeated blocks, and
// the style of every entry.

#include "MiddleMeaning.h"

#include "words/school/CDataWordMiddleThree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace middlebanks;
using bankchecks::Placement;

// The declaration order matters here: entries is filled from *bank, so bank has to be constructed
// first.
class CDataWordMiddleThreeContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordMiddleThree> bank = std::make_unique<CDataWordMiddleThree>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// Chapters have 52 slots here, so their ends are 0 and 51. The last four rows show one shape each.
// "agency" at slot 1 is also the single gloss with "；" that HasItsCounts allows, and "membership"
// has two blanks before its gloss, which parseMeaning does not report as blankBeforeGloss.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "agency", "travel_?_旅行社"},
    {1, 51, "leaflet", ""},
    {2, 0, "balanced", ""},
    {2, 51, "flight", ""},
    {3, 0, "counsellor", ""},
    {3, 51, "still", ""},
    {4, 0, "exit", ""},
    {4, 51, "moderately", ""},
    {5, 0, "orchestra", ""},
    {5, 51, "heart", ""},
    {6, 0, "perfectly", ""},
    {6, 51, "advantage", ""},
    {7, 0, "failure", ""},
    {7, 51, "illegal", ""},
    {8, 0, "earn", ""},
    {8, 51, "robber", ""},

    {1, 1, "agency", "/ˈeɪdʒənsi/服务机构；代理机构"},
    {1, 2, "employee", "/ɪmˈplɔɪiː/ 职工;雇员"},
    {1, 42, "membership", "_?_card  会员卡"},
    {2, 24, "depend", "depend on取决于"},
};

TEST_F(CDataWordMiddleThreeContent, HoldsItsPinnedEntries) { expectPinned(*bank, pinnedEntries); }

TEST_F(CDataWordMiddleThreeContent, FillsEverySlotItServes) {
  // 8 chapters of 52 slots make 416.
  EXPECT_EQ(entries.size(), 416u);
  // Slot 51 is the last that the lookup serves (with code 52); slot 52 lies beyond the table.
  EXPECT_EQ(bank->wordsPerChapter, 52);
  for (int chapter = 1; chapter <= bank->chapterCount; ++chapter)
    EXPECT_FALSE(bank->wordTable[chapter][51].word.empty()) << "chapter " << chapter;
}

// With no blocks nothing is exempt: the 28 pairs of the 8 chapters are compared at all 52 slots,
// 1456 comparisons in all.
TEST_F(CDataWordMiddleThreeContent, RepeatsNoBlockOfAnotherChapter) { expectCopiedBlocksOnly(*bank, {}); }

// Adds the form check to a test, because blankBeforeGloss can also be set on a phrase and would
// otherwise be counted with the slash entries. The plain function pointer accepts lambdas without
// captures and is copied into the returned Count, which runs later.
Count slashesWhere(bool (*test)(const Meaning&)) {
  return meaningsWhere(
      [test](const Meaning& meaning) { return meaning.form == Form::SlashThenGloss && test(meaning); });
}

TEST_F(CDataWordMiddleThreeContent, HasItsCounts) {
  const std::size_t any = entries.size() + 1;
  // The rows check one another: 359 slash entries, 52 phrases and 5 written-out phrases make 416;
  // 205 with a blank and 154 without make 359; 45 + 4 + 3 placements make 52. "disappointment" has
  // exactly fourteen letters, so it is the one headword that the fourteen-letter rule finds.
  const CountRule rules[] = {
      {"transcriptions between slashes, then the gloss", 359, 359, formCount(Form::SlashThenGloss)},
      {"slash entries with one blank before the gloss", 205, 205,
       slashesWhere([](const Meaning& meaning) { return meaning.blankBeforeGloss; })},
      {"slash entries with the gloss right after the slash", 154, 154,
       slashesWhere([](const Meaning& meaning) { return !meaning.blankBeforeGloss; })},
      {"slash entries beginning with one blank", 22, 22,
       slashesWhere([](const Meaning& meaning) { return meaning.leadingBlank; })},
      {"phrases with \"_?_\"", 52, 52, formCount(Form::Phrase)},
      {"phrases with the headword written out", 5, 5, formCount(Form::WrittenOut)},
      {"placeholders ending the phrase", 45, 45, placementCount(Placement::Ends)},
      {"placeholders inside the phrase", 4, 4, placementCount(Placement::Inside)},
      {"placeholders opening the phrase", 3, 3, placementCount(Placement::Opens)},
      {"phrases with a transcription", 0, 0, meaningsWhere([](const Meaning& meaning) {
         // A phrase of this bank has its gloss without any transcription, so one that gains
         // slashes or brackets before the gloss breaks the zero.
         return meaning.form == Form::Phrase && !meaning.transcription.empty();
       })},
      {"transcriptions in ASCII notation", 9, 9, slashesWhere([](const Meaning& meaning) {
         // One apostrophe or colon is enough to count as ASCII notation. A transcription without
         // any stress or length mark falls in neither notation.
         return containsAny(meaning.transcription, {"'", ":"});
       })},
      {"transcriptions mixing both notations", 0, 0, slashesWhere([](const Meaning& meaning) {
         // Together with the rule above, this means that the nine ASCII transcriptions contain
         // none of the three IPA marks.
         return containsAny(meaning.transcription, {"'", ":"}) && containsAny(meaning.transcription, {"ˈ", "ˌ", "ː"});
       })},
      {"glosses with \"；\"", 1, 1,
       meaningsWhere([](const Meaning& meaning) { return meaning.gloss.find("；") != std::string_view::npos; })},
      {"distinct headwords", 395, 395, bankchecks::distinctWords},
      {"headwords in more than one entry", 18, 18, repeatedWords},
      {"slots repeating the headword before", 7, 7, bankchecks::consecutiveRepeats},
      {"headwords of fourteen letters or more", 1, 1,
       wordsWhere([](std::string_view word) { return word.size() >= 14; })},
      {"entries of \"disappointment\"", 1, any, entriesOf("disappointment")},
      {"headwords of one letter", 0, 0, wordsWhere([](std::string_view word) { return word.size() < 2; })},
      {"headwords of two letters", 1, any, wordsWhere([](std::string_view word) { return word.size() == 2; })},
  };
  expectCounts(entries, rules);
}

TEST_F(CDataWordMiddleThreeContent, RepeatsHeadwordsOnlyInPairs) {
  // A third equal neighbour fails at once, so repeated neighbours come as separate pairs. The
  // first two entries have no two predecessors, hence the start at 2.
  for (std::size_t at = 2; at < entries.size(); ++at)
    EXPECT_FALSE(entries[at].word == entries[at - 1].word && entries[at].word == entries[at - 2].word)
        << "a run of three at chapter " << entries[at].chapter << " slot " << entries[at].slot;
}

// IPA letters and marks, and the ASCII marks of the few entries in ASCII notation.
constexpr std::u32string_view transcriptionLetters = U"abdefghijklmnoprstuvwz',:æðŋɑɔəɜɪʃʊʌʒθˈˌː";

TEST_F(CDataWordMiddleThreeContent, WritesEveryEntryInTheBankStyle) {
  for (const auto& entry : entries) {
    // The trace is attached to each failure within this turn of the loop, so the checks below need
    // not name the entry themselves.
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << "\" \"" << entry.meaning << '"');
    EXPECT_TRUE(bankchecks::lettersAToZ(entry.word));
    const auto meaning = parseMeaning(entry.meaning, entry.word);
    // Other is left out, so an entry that parseMeaning cannot place fails here. No check on
    // leadingBlank follows, because 22 slash entries of this bank begin with a blank.
    EXPECT_TRUE(meaning.form == Form::SlashThenGloss || meaning.form == Form::Phrase ||
                meaning.form == Form::WrittenOut);
    if (meaning.form == Form::Phrase) {
      EXPECT_EQ(occurrencesOf(entry.meaning, "_?_"), 1u);
    }
    // An empty transcription passes, since there is no code point to test; written-out phrases
    // rely on that.
    expectLettersFrom(meaning.transcription, transcriptionLetters, "transcription");
    EXPECT_FALSE(meaning.gloss.empty());
    // Semicolons are not listed: "职工;雇员" is in style, and the one full-width "；" is limited by its
    // count instead.
    EXPECT_FALSE(containsAny(meaning.gloss, {" ", ",", "，"})) << "a blank or a comma in the gloss";
    // This also catches a gloss cut too early: for "depend on取决于" the gloss must be "取决于", with
    // nothing of the English left in it.
    EXPECT_EQ(meaning.gloss.find_first_of(latinLettersAndDigits), std::string_view::npos);
  }
}

}  // namespace
