// The bank of junior-high grade one against everything its content is known by: its
// chapters' first and last headwords and quoted entries, the counts of its meaning
// forms, placeholders, repeats and headwords, the blocks that chapter 18 takes over,
// and the style of every entry.

#include "MiddleMeaning.h"

#include "words/school/CDataWordMiddleOne.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace middlebanks;
using bankchecks::Placement;

// GoogleTest builds a fresh fixture for each test. Members are set up in declaration order, so
// bank must stay above entries, which is read out of it.
class CDataWordMiddleOneContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordMiddleOne> bank = std::make_unique<CDataWordMiddleOne>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// Columns are chapter, slot, headword and meaning. The first group pins slots 0 and 50, the two
// ends of a 51-slot chapter. The second pins special cases, such as "morning" as a phrase at slot
// 2 and with its own transcription at slot 3.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "good", "/gud/好的"},
    {1, 50, "see", ""},
    {2, 0, "to", ""},
    {2, 50, "those", ""},
    {3, 0, "have", ""},
    {3, 50, "watch", ""},
    {4, 0, "ring", ""},
    {4, 50, "everywhere", ""},
    {5, 0, "pong", "ping_?_/'piŋpɔŋ/乒乓球"},
    {5, 50, "bread", ""},
    {6, 0, "sure", ""},
    {6, 50, "you", ""},
    {7, 0, "eighteen", ""},
    {7, 50, "dear", ""},
    {8, 0, "good", ""},
    {8, 50, "talk", ""},
    {9, 0, "piano", ""},
    {9, 50, "quarter", ""},
    {10, 0, "walk", ""},
    {10, 50, "afraid", ""},
    {11, 0, "true", ""},
    {11, 50, "koala", ""},
    {12, 0, "smart", ""},
    {12, 50, "tea", ""},
    {13, 0, "man", ""},
    {13, 50, "hard", ""},
    {14, 0, "winter", ""},
    {14, 50, "curly", ""},
    {15, 0, "build", ""},
    {15, 50, "order", ""},
    {16, 0, "meat", ""},
    {16, 50, "sun", ""},
    {17, 0, "lovely", ""},
    {17, 50, "surprise", ""},
    {18, 0, "jump", ""},
    {18, 50, "order", ""},

    {1, 2, "morning", "Good_?_!早上好!"},
    {1, 3, "morning", "/'mɔ:niŋ/早晨;上午"},
    {9, 1, "drum", "鼓/drʌm/"},
    {12, 29, "down", ""},
    {12, 30, "down", ""},
    {12, 31, "down", ""},
};

TEST_F(CDataWordMiddleOneContent, HoldsItsPinnedEntries) {
  expectPinned(*bank, pinnedEntries);
  // The run of three "down" stands alone: the slots around it hold other words.
  EXPECT_NE(bank->wordTable[12][28].word, "down");
  EXPECT_NE(bank->wordTable[12][32].word, "down");
  // The one-letter headwords are chapter 1's.
  for (const auto& entry : entries)
    if (entry.word.size() == 1) {
      // This ties one-letter headwords to chapter 1 but does not ask for any; the rules for "a"
      // and "i" in HasItsCounts do that.
      EXPECT_EQ(entry.chapter, 1) << entry.word;
    }
}

TEST_F(CDataWordMiddleOneContent, FillsEverySlot) {
  // 18 chapters of 51 slots make 918, so one empty slot would already break the total.
  EXPECT_EQ(entries.size(), 918u);
  for (int chapter = 1; chapter <= bank->chapterCount; ++chapter)
    EXPECT_FALSE(bank->wordTable[chapter][50].meaning.empty()) << "chapter " << chapter;
}

// Both slot ends are included, which makes 3 + 20 + 19 = 42 slots. The higher-numbered chapter
// must be the one listed first, because expectCopiedBlocksOnly exempts only the later chapter of
// each pair it compares.
constexpr CopiedBlock copiedBlocks[] = {
    {18, 17, 8, 10},
    {18, 13, 12, 31},
    {18, 15, 32, 50},
};

// A repeat means that word and meaning both match at the same slot number of two chapters. A
// headword that returns at another slot, or with another meaning, passes here and is left to
// repeatedWords.
TEST_F(CDataWordMiddleOneContent, RepeatsOnlyChapter18sBlocks) { expectCopiedBlocksOnly(*bank, copiedBlocks); }

TEST_F(CDataWordMiddleOneContent, HasItsCounts) {
  // No count can reach 919, so a rule with this upper bound is held by its lower bound alone.
  const std::size_t any = entries.size() + 1;
  // Equal bounds ask for an exact count. Some rows depend on each other and must change together:
  // the three forms give 779 + 135 + 4 = 918, the whole bank, and the placements give 100 + 22 +
  // 13 = 135, the phrases.
  const CountRule rules[] = {
      {"transcriptions between slashes, then the gloss", 779, 779, formCount(Form::SlashThenGloss)},
      {"phrases", 135, 135, formCount(Form::Phrase)},
      {"glosses, then the transcription", 4, 4, formCount(Form::GlossThenSlash)},
      {"placeholders ending the phrase", 100, 100, placementCount(Placement::Ends)},
      {"placeholders inside the phrase", 22, 22, placementCount(Placement::Inside)},
      {"placeholders opening the phrase", 13, 13, placementCount(Placement::Opens)},
      {"phrases with a transcription", 6, 6, meaningsWhere([](const Meaning& meaning) {
         // "ping_?_/'piŋpɔŋ/乒乓球" passes this test; "Good_?_!早上好!" has no slashes and does not.
         return meaning.form == Form::Phrase && !meaning.transcription.empty();
       })},
      {"glosses after one blank", 4, 4, meaningsWhere([](const Meaning& meaning) { return meaning.blankBeforeGloss; })},
      {"distinct headwords", 742, 742, bankchecks::distinctWords},
      {"headwords in more than one entry", 138, 138, repeatedWords},
      {"slots repeating the headword before", 57, 57, bankchecks::consecutiveRepeats},
      {"headwords of more than twelve letters", 0, 0,
       wordsWhere([](std::string_view word) { return word.size() > 12; })},
      {"entries of \"neighborhood\"", 1, any, entriesOf("neighborhood")},
      {"entries of \"a\"", 1, any, entriesOf("a")},
      {"entries of \"i\"", 1, any, entriesOf("i")},
      {"glosses with \",\"", 1, 10,
       meaningsWhere([](const Meaning& meaning) { return meaning.gloss.find(',') != std::string_view::npos; })},
  };
  expectCounts(entries, rules);
}

TEST_F(CDataWordMiddleOneContent, RepeatsHeadwordsInPairsAndOneRunOfThree) {
  std::size_t runsOfThree = 0;
  // Starting at 2 keeps both look-backs inside the list. Neighbours are taken by list position,
  // whatever their chapters.
  for (std::size_t at = 2; at < entries.size(); ++at) {
    const bool three = entries[at].word == entries[at - 1].word && entries[at].word == entries[at - 2].word;
    // True at the third and each later word of a run, so a run of three adds one and a run of four
    // would add two.
    runsOfThree += three;
    EXPECT_FALSE(three && at + 1 < entries.size() && entries[at + 1].word == entries[at].word)
        << "a run of four at chapter " << entries[at].chapter << " slot " << entries[at].slot;
  }
  // The one run is "down" in chapter 12, slots 29 to 31, as the pinned entries fix it.
  EXPECT_EQ(runsOfThree, 1u);
}

TEST_F(CDataWordMiddleOneContent, VariesItsNotation) {
  // The colon and the length mark, like the apostrophe and the stress mark, are different code
  // points. Each must occur at least once, so rewriting the bank in a single notation fails here.
  for (const std::string_view mark : {":", "ː", "'", "ˈ", ","}) {
    const auto withMark = meaningsWhere(
        [mark](const Meaning& meaning) { return meaning.transcription.find(mark) != std::string_view::npos; });
    EXPECT_GT(withMark(entries), 0u) << mark;
  }
}

// ASCII letters and marks, the IPA letters of the old British style, and the blank that
// parts the words of a phrase's transcription.
constexpr std::u32string_view transcriptionLetters = U"abdefghijklmnoprstuvwz',: æðŋɑɔəʃʌʒθˈː";

TEST_F(CDataWordMiddleOneContent, WritesEveryEntryInTheBankStyle) {
  for (const auto& entry : entries) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << "\" \"" << entry.meaning << '"');
    EXPECT_TRUE(bankchecks::lettersAToZ(entry.word));
    const auto meaning = parseMeaning(entry.meaning, entry.word);
    // The square-bracket, written-out and gloss-only forms do not belong to this bank, and Other
    // means that the text could not be parsed.
    EXPECT_TRUE(meaning.form == Form::SlashThenGloss || meaning.form == Form::Phrase ||
                meaning.form == Form::GlossThenSlash);
    EXPECT_FALSE(meaning.leadingBlank);
    if (meaning.form == Form::Phrase) {
      EXPECT_EQ(occurrencesOf(entry.meaning, "_?_"), 1u);
    }
    expectLettersFrom(meaning.transcription, transcriptionLetters, "transcription");
    EXPECT_FALSE(meaning.gloss.empty());
    // The ASCII comma and semicolon stay allowed, as in "早晨;上午".
    EXPECT_FALSE(containsAny(meaning.gloss, {" ", "；", "，"})) << "a blank or a full-width separator in the gloss";
    EXPECT_EQ(meaning.gloss.find_first_of(latinLettersAndDigits), std::string_view::npos);
  }
}

}  // namespace
