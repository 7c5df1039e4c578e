// The bank of primary grade five against everything its content is known by: its
// chapters' first and last headwords, the months of chapter 14 and the quoted entries,
// the counts of its meaning forms, capitals and repeated headwords, and the style of
// every entry.

#include "PrimaryMeaning.h"

#include "words/school/CDataWordPrimaryFive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace {

using namespace primarybanks;

// The bank must be declared before the entries: members are initialised in that order, and the
// entries are read from the bank. They hold string views, so they are used only while the bank
// lives. Each test gets a fixture, and with it a bank, of its own.
class CDataWordPrimaryFiveContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordPrimaryFive> bank = std::make_unique<CDataWordPrimaryFive>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// The first block pins slots 0 and 15, the two ends of a 16-slot chapter, for all 19 chapters,
// mostly by headword alone. The second pins whole meanings, among them slot 1 of chapter 7, which
// repeats the headword of slot 0 inside a phrase.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "strong", ""},
    {1, 15, "know", ""},
    {2, 0, "Miss", ""},
    {2, 15, "Moral", ""},
    {3, 0, "day", ""},
    {3, 15, "read", ""},
    {4, 0, "beans", ""},
    {4, 15, "eat", ""},
    {5, 0, "favourite", ""},
    {5, 15, "bedroom", ""},
    {6, 0, "ill", ""},
    {6, 15, "away", ""},
    {7, 0, "conditioner", "[kənˈdɪʃənə(r)]调节器;调节剂"},
    {7, 15, "own", ""},
    {8, 0, "in", ""},
    {8, 15, "sky", ""},
    {9, 0, "forest", ""},
    {9, 15, "house", ""},
    {10, 0, "run", ""},
    {10, 15, "about", ""},
    {11, 0, "noon", ""},
    {11, 15, "grandparents", ""},
    {12, 0, "rain", ""},
    {12, 15, "best", ""},
    {13, 0, "north", ""},
    {13, 15, "plant", ""},
    {14, 0, "January", ""},
    {14, 15, "chart", ""},
    {15, 0, "first", ""},
    {15, 15, "able", ""},
    {16, 0, "dinner", ""},
    {16, 15, "room", ""},
    {17, 0, "fly", ""},
    {17, 15, "fight", ""},
    {18, 0, "insects", ""},
    {18, 15, "interesting", ""},
    {19, 0, "report", ""},
    {19, 15, "trunk", ""},

    {1, 7, "him", "[hɪm]他(宾格)"},
    {1, 13, "university", "[,ju:ni'və:səti]"},
    {7, 1, "conditioner", "air-_?_空调"},
    {14, 2, "March", "Mar[mɑ:tʃ]三月"},
    {14, 7, "August", "Aug八月"},
    {12, 2, "snowman", "snowman['snəumæn]雪人"},
};

TEST_F(CDataWordPrimaryFiveContent, HoldsItsPinnedEntries) {
  expectPinned(*bank, pinnedEntries);
  constexpr std::string_view months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  // The month's index is also its slot, so January to December must fill slots 0 to 11 in calendar
  // order. Slots 2 and 7 are pinned with their meanings in the table as well.
  for (int month = 0; month < 12; ++month) EXPECT_EQ(bank->wordTable[14][month].word, months[month]);
}

// Of the neighbouring entries of one headword, all but one give the headword alone
// with its transcription first and then inside a phrase.
TEST_F(CDataWordPrimaryFiveContent, RepeatsAHeadwordAloneThenInAPhrase) {
  // Compares each entry with the one before it, hence the start at 1. A run of three equal
  // headwords would count as two pairs, and a pair may span a chapter end.
  std::size_t aloneThenPhrase = 0;
  for (std::size_t at = 1; at < entries.size(); ++at)
    if (entries[at].word == entries[at - 1].word) {
      // The comparison adds 1 or 0. Order matters: a phrase followed by the headword alone adds
      // nothing, which is how 21 can stand beside 22 repeats.
      aloneThenPhrase += parseMeaning(entries[at - 1].meaning).form == Form::Transcribed &&
                         parseMeaning(entries[at].meaning).form == Form::Phrase;
    }
  EXPECT_EQ(bankchecks::consecutiveRepeats(entries), 22u);
  EXPECT_EQ(aloneThenPhrase, 21u);
}

TEST_F(CDataWordPrimaryFiveContent, HasItsCounts) {
  // The eight rows on meaning forms, from the square brackets to the glosses alone, add up to 304
  // (212 + 3 + 1 + 9 + 0 + 68 + 3 + 8), the number of entries and of slots (19 chapters of 16). A
  // meaning rewritten in another form therefore moves two rows. With 257 distinct headwords, 47
  // entries repeat an earlier one, and 22 of those stand right behind it.
  const CountRule rules[] = {
      {"entries stored (every slot)", 304, [](const Entries& e) { return e.size(); }},
      {"transcriptions in square brackets, then the gloss", 212,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '[') && !m.blankBeforeGloss; })},
      {"the same with a blank after the closing bracket", 3,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '[') && m.blankBeforeGloss; })},
      {"transcriptions with no gloss", 1, meaningsWhere([](const Meaning& m) { return m.form == Form::Bare; })},
      {"a prefix, then the transcription and gloss", 9,
       meaningsWhere([](const Meaning& m) { return m.form == Form::Prefixed; })},
      {"transcriptions between slashes", 0, meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/'); })},
      {"phrases", 68,
       meaningsWhere([](const Meaning& m) { return m.form == Form::Phrase && m.transcription.empty(); })},
      {"phrases with the transcription before the gloss", 3,
       meaningsWhere([](const Meaning& m) { return m.form == Form::Phrase && !m.transcription.empty(); })},
      {"glosses alone or behind an abbreviation", 8,
       meaningsWhere([](const Meaning& m) { return m.form == Form::GlossOnly; })},
      {"capitalised headwords", 28, wordsWhere(capitalInitial)},
      {"entries of \"Mr\"", 1, [](const Entries& e) { return bankchecks::occurrences(e, "Mr"); }},
      {"entries of \"Monday\"", 1, [](const Entries& e) { return bankchecks::occurrences(e, "Monday"); }},
      {"entries of \"Halloween\"", 1, [](const Entries& e) { return bankchecks::occurrences(e, "Halloween"); }},
      {"distinct headwords", 257, bankchecks::distinctWords},
  };
  expectCounts(entries, rules);
  // These two marks are required to occur, but with no exact number.
  EXPECT_GT(inGlosses(";")(entries), 0u);
  EXPECT_GT(inGlosses(",")(entries), 0u);
}

// A UTF-32 literal, so each phonetic letter is one element whatever its length in UTF-8. Both
// stress marks, ' and ˈ, are in it, as are the brackets of "(r)" and the comma and colon of
// "[,ju:ni'və:səti]". The plain letters c, o, q, x and y are not.
constexpr std::u32string_view transcriptionLetters = U"'(),:abdefghijklmnprstuvwzæðŋɑɔəɪʃʌʒˈεθ";

TEST_F(CDataWordPrimaryFiveContent, WritesEveryEntryInTheBankStyle) {
  // Refuses just the form Other, so a meaning without a gloss or without a transcription passes
  // here; how many there may be is settled by the counts above.
  const auto forms = [](const Meaning& m) { return m.form != Form::Other; };
  expectEveryEntryInStyle(entries, {WordCase::CapitalFirst, forms, transcriptionLetters, {" ", "，", "；"}});
}

}  // namespace
