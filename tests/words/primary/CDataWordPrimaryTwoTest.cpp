// The bank of primary grade two against everything its content is known by: its
// chapters' first and last headwords and quoted entries, the counts of its meaning
// forms and headwords, its capitalised names, and the style of every entry.

#include "PrimaryMeaning.h"

#include "words/school/CDataWordPrimaryTwo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace {

using namespace primarybanks;

// Pins the grade two bank by position, by totals and by style, with extra checks on the week and
// on two repeated headwords. The fixture creates the bank before it lists the entries, since the
// list is read from it. Lookups by chapter and slot use the bank; counts, repeats and style use
// the list. Accepted forms and counted forms are the same, so a meaning of a new shape fails the
// style test and leaves the sum of the counts short.
class CDataWordPrimaryTwoContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordPrimaryTwo> bank = std::make_unique<CDataWordPrimaryTwo>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// 17 chapters of 11 slots give 187 entries. In the last block _?_ marks the headword's place, so
// "Summer" with "the_?_Palace" reads "the Summer Palace". Blanks are part of the stored text:
// "clock" has one after its second slash and "Monday" one at the very end.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "engineer", ""},
    {1, 10, "thin", ""},
    {2, 0, "short", ""},
    {2, 10, "lake", ""},
    {3, 0, "flower", ""},
    {3, 10, "beautiful", ""},
    {4, 0, "bicycle", ""},
    {4, 10, "supermarket", ""},
    {5, 0, "wait", ""},
    {5, 10, "Forbidden", ""},
    {6, 0, "great", ""},
    {6, 10, "Claus", ""},
    {7, 0, "Festival", ""},
    {7, 10, "Toronto", ""},
    {8, 0, "horse", ""},
    {8, 10, "sofa", ""},
    {9, 0, "bright", ""},
    {9, 10, "make", ""},
    {10, 0, "sunny", ""},
    {10, 10, "clod", ""},
    {11, 0, "sunglasses", ""},
    {11, 10, "umbrella", ""},
    {12, 0, "walk", ""},
    {12, 10, "play", ""},
    {13, 0, "gym", ""},
    {13, 10, "attention", ""},
    {14, 0, "time", ""},
    {14, 10, "plus", ""},
    {15, 0, "sixty", ""},
    {15, 10, "teeth", ""},
    {16, 0, "Week", ""},
    {16, 10, "Sunday", ""},
    {17, 0, "Chinese", ""},
    {17, 10, "month", ""},

    {5, 4, "Summer", "the_?_Palace 颐和园"},
    {14, 1, "clock", "/klɒk/ 时钟;计时器"},
    {16, 4, "Monday", "/ˈmʌndi/(Mon)星期一 "},
    {17, 2, "math", "_?_book数学书"},
    {5, 6, "China", ""},
};

TEST_F(CDataWordPrimaryTwoContent, HoldsItsPinnedEntries) {
  expectPinned(*bank, pinnedEntries);
  // The week runs Monday to Sunday in slots 4 to 10 of chapter 16.
  constexpr std::string_view days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  // day 0 reads slot 4 and day 6 slot 10, the last of the chapter, which the table above pins as
  // "Sunday" too.
  for (int day = 0; day < 7; ++day) EXPECT_EQ(bank->wordTable[16][4 + day].word, days[day]);
}

// "tree" and "stop" stand once alone and once as the headword of a phrase.
TEST_F(CDataWordPrimaryTwoContent, RepeatsTreeAndStopOnceInAPhrase) {
  for (const std::string_view word : {"tree", "stop"}) {
    // Counts over the whole bank, because the two entries of a word do not stand side by side; the
    // word alone is told from the phrase by its form.
    const auto alone = countWhere(entries, [word](const StoredEntry& e) {
      return e.word == word && parseMeaning(e.meaning).form == Form::Transcribed;
    });
    const auto inPhrase = countWhere(entries, [word](const StoredEntry& e) {
      return e.word == word && parseMeaning(e.meaning).form == Form::Phrase;
    });
    // The word is added to the message since both rounds of the loop fail on the same line.
    EXPECT_EQ(alone, 1u) << word;
    EXPECT_EQ(inPhrase, 1u) << word;
  }
}

TEST_F(CDataWordPrimaryTwoContent, HasItsCounts) {
  // The forms add up: 142 + 9 + 3 + 32 + 1 = 187. A meaning with blanks both before and after its
  // slashes would match two rules and push the sum past the total. 181 distinct headwords leave
  // six repeats, "tree" and "stop" among them.
  const CountRule rules[] = {
      {"entries stored (every slot)", 187, [](const Entries& e) { return e.size(); }},
      {"transcriptions between slashes, then the gloss", 142,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && !m.leadingBlank && !m.blankBeforeGloss; })},
      {"the same with a blank after the closing slash", 9,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && m.blankBeforeGloss; })},
      {"the same with a blank before the first slash", 3,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && m.leadingBlank; })},
      {"phrases", 32, meaningsWhere([](const Meaning& m) { return m.form == Form::Phrase; })},
      {"glosses alone", 1, meaningsWhere([](const Meaning& m) { return m.form == Form::GlossOnly; })},
      {"capitalised headwords", 30, wordsWhere(capitalInitial)},
      {"distinct headwords", 181, bankchecks::distinctWords},
      {"neighbouring entries of one headword", 0, bankchecks::consecutiveRepeats},
  };
  expectCounts(entries, rules);
  EXPECT_GT(inGlosses(";")(entries), 0u) << "glosses at times give several senses";
}

// Stress and length take ˈ, ˌ and ː here, so an ASCII apostrophe or colon is not in the set.
// "/ˈmʌndi/" fits; the "(Mon)" behind it could not, as M and o are missing.
constexpr std::u32string_view transcriptionLetters = U"()abdefghijklmnprstuvwzæðŋɑɒɔəɜɪʃʊʌʒˈˌːθ";

TEST_F(CDataWordPrimaryTwoContent, WritesEveryEntryInTheBankStyle) {
  // The forms are listed by name, which refuses bracketed and unclosed transcriptions. The closing
  // list leaves out the blank, found in "the_?_Palace 颐和园", and the ASCII semicolon, found in
  // "时钟;计时器".
  expectEveryEntryInStyle(
      entries,
      {WordCase::CapitalFirst,
       [](const Meaning& m) { return isTranscribed(m, '/') || m.form == Form::Phrase || m.form == Form::GlossOnly; },
       transcriptionLetters,
       {",", "，", "；"}});
}

}  // namespace
