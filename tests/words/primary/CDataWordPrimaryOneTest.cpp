// The bank of primary grade one against everything its content is known by: its
// chapters' first and last headwords and quoted entries, the counts of its meaning
// forms and headwords, and the style of every entry.

#include "PrimaryMeaning.h"

#include "words/school/CDataWordPrimaryOne.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace primarybanks;

// Pins the grade one bank by position, by totals and by style. The fixture creates the bank and
// then lists its entries, in that member order because the list is read from the bank. Pinned rows
// look up the bank by chapter and slot, while the other two tests go through the list. Style
// admits three forms and the counts cover the same three, so a new kind of meaning has to be added
// to both.
class CDataWordPrimaryOneContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordPrimaryOne> bank = std::make_unique<CDataWordPrimaryOne>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// Slots 0 and 10 are the ends of a chapter, and 13 chapters of 11 slots give 143 entries. The last
// block shows the spacing variants: a blank before the first slash in "school", one after the
// second slash in "one", and none in "pink".
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "book", ""},
    {1, 10, "mouth", ""},
    {2, 0, "face", ""},
    {2, 10, "rabbit", ""},
    {3, 0, "panda", ""},
    {3, 10, "five", ""},
    {4, 0, "nine", ""},
    {4, 10, "white", ""},
    {5, 0, "green", ""},
    {5, 10, "pear", ""},
    {6, 0, "door", ""},
    {6, 10, "wall", ""},
    {7, 0, "where", ""},
    {7, 10, "table", ""},
    {8, 0, "armchair", ""},
    {8, 10, "bear", ""},
    {9, 0, "box", "pencil_?_铅笔盒"},
    {9, 10, "twelve", ""},
    {10, 0, "sixteen", ""},
    {10, 10, "rice", ""},
    {11, 0, "shorts", ""},
    {11, 10, "food", ""},
    {12, 0, "meat", ""},
    {12, 10, "milk", ""},
    {13, 0, "cream", ""},
    {13, 10, "me", ""},

    {1, 6, "school", " /skuːl/学校"},
    {12, 5, "jiaozi", "饺子"},
    {3, 6, "one", "/wʌn/ 一"},
    {4, 8, "pink", "/pɪŋk/粉红色(的)"},
};

TEST_F(CDataWordPrimaryOneContent, HoldsItsPinnedEntries) { expectPinned(*bank, pinnedEntries); }

TEST_F(CDataWordPrimaryOneContent, HasItsCounts) {
  // 128 + 2 + 7 + 5 + 1 = 143. The second and third rules could both match a meaning with two
  // blanks; the sum leaves no room for one. 143 entries with 138 distinct headwords mean five
  // repeats, "armchair" and "circle" among them, none next to its twin.
  const CountRule rules[] = {
      {"entries stored (every slot)", 143, [](const Entries& e) { return e.size(); }},
      {"transcriptions between slashes, then the gloss", 128,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && !m.leadingBlank && !m.blankBeforeGloss; })},
      {"the same with a blank after the closing slash", 2,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && m.blankBeforeGloss; })},
      {"the same with a blank before the first slash", 7,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && m.leadingBlank; })},
      {"phrases", 5, meaningsWhere([](const Meaning& m) { return m.form == Form::Phrase; })},
      {"glosses alone", 1, meaningsWhere([](const Meaning& m) { return m.form == Form::GlossOnly; })},
      {"distinct headwords", 138, bankchecks::distinctWords},
      {"entries of \"armchair\"", 2, [](const Entries& e) { return bankchecks::occurrences(e, "armchair"); }},
      {"entries of \"circle\"", 2, [](const Entries& e) { return bankchecks::occurrences(e, "circle"); }},
      {"neighbouring entries of one headword", 0, bankchecks::consecutiveRepeats},
      {"glosses of more than one sense", 0, inGlosses(";")},
  };
  expectCounts(entries, rules);
}

// Today's IPA, with "(r)" for an r that British speech drops.
constexpr std::u32string_view transcriptionLetters = U"()abdefghijklmnprstuvwzæðŋɑɒɔəɜɪʃʊʌʒˈˌːθ";

TEST_F(CDataWordPrimaryOneContent, WritesEveryEntryInTheBankStyle) {
  // Naming the accepted forms shuts out bracketed, prefixed and unclosed transcriptions as well as
  // Form::Other.
  expectEveryEntryInStyle(
      entries,
      {WordCase::Lower,
       [](const Meaning& m) { return isTranscribed(m, '/') || m.form == Form::Phrase || m.form == Form::GlossOnly; },
       transcriptionLetters,
       {" ", ",", "，", ";"}});
}

}  // namespace
