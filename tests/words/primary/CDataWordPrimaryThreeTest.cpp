// The bank of primary grade three against everything its content is known by: its
// chapters' first and last headwords and quoted entries, the counts of its meaning
// forms and headwords, its four capitalised words, and the style of every entry.

#include "PrimaryMeaning.h"

#include "words/school/CDataWordPrimaryThree.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>

namespace {

using namespace primarybanks;

// Pins the grade three bank, which mixes slash and bracket transcriptions and has one slash left
// open. The fixture creates the bank and lists its entries from it, a step that depends on the
// member order. Pinned rows read the bank by chapter and slot; the capitals, counts and style
// tests go through the list. The accepted forms of the style test match the counted ones, with the
// odd shapes held to fixed numbers so that no more of them slip in.
class CDataWordPrimaryThreeContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordPrimaryThree> bank = std::make_unique<CDataWordPrimaryThree>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// 14 chapters of slots 0 to 10 give the 154 entries. The last two rows quote the odd shapes as
// stored: "father" has no closing slash, and "window" has a blank before its closing bracket.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "ruler", ""},
    {1, 10, "head", ""},
    {2, 0, "eye", ""},
    {2, 10, "foot", ""},
    {3, 0, "white", ""},
    {3, 10, "notebook", ""},
    {4, 0, "magazine", ""},
    {4, 10, "duck", ""},
    {5, 0, "ant", ""},
    {5, 10, "cake", ""},
    {6, 0, "chicken", ""},
    {6, 10, "coffee", ""},
    {7, 0, "one", "/wʌn/ 一"},
    {7, 10, "doll", ""},
    {8, 0, "balloon", ""},
    {8, 10, "friend", ""},
    {9, 0, "morning", ""},
    {9, 10, "mother", ""},
    {10, 0, "grandmother", ""},
    {10, 10, "really", ""},
    {11, 0, "eleven", ""},
    {11, 10, "twenty", ""},
    {12, 0, "peach", ""},
    {12, 10, "grape", ""},
    {13, 0, "bus", ""},
    {13, 10, "lamp", ""},
    {14, 0, "big", ""},
    {14, 10, "board", ""},

    {9, 8, "father", "/ˈfɑːðə(r)爸爸"},
    {14, 9, "window", "['windəu ]窗户"},
};

TEST_F(CDataWordPrimaryThreeContent, HoldsItsPinnedEntries) { expectPinned(*bank, pinnedEntries); }

TEST_F(CDataWordPrimaryThreeContent, CapitalisesFourWords) {
  std::set<std::string_view> capitalised;
  for (const auto& entry : entries)
    if (capitalInitial(entry.word)) capitalised.insert(entry.word);
  // Names the words, while the count below limits the entries; four of both means that no
  // capitalised headword is repeated.
  EXPECT_EQ(capitalised, (std::set<std::string_view>{"English", "Chinese", "Coke", "Walkman"}));
  EXPECT_EQ(wordsWhere(capitalInitial)(entries), 4u);
}

TEST_F(CDataWordPrimaryThreeContent, HasItsCounts) {
  // The forms add up to the whole: 119 + 19 + 1 + 1 + 3 + 11 + 0 = 154. "father" is the one
  // unclosed meaning and "window" one of the three in brackets. 151 distinct headwords leave three
  // repeats, none beside its twin.
  const CountRule rules[] = {
      {"entries stored (every slot)", 154, [](const Entries& e) { return e.size(); }},
      {"transcriptions between slashes, then the gloss", 119,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && !m.leadingBlank && !m.blankBeforeGloss; })},
      {"the same with a blank after the closing slash", 19,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && m.blankBeforeGloss; })},
      {"the same with a blank before the first slash", 1,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '/') && m.leadingBlank; })},
      {"an opening slash never closed", 1, meaningsWhere([](const Meaning& m) { return m.form == Form::Unclosed; })},
      {"transcriptions in square brackets, then the gloss", 3,
       meaningsWhere([](const Meaning& m) { return isTranscribed(m, '['); })},
      {"phrases", 11, meaningsWhere([](const Meaning& m) { return m.form == Form::Phrase; })},
      {"glosses alone", 0, meaningsWhere([](const Meaning& m) { return m.form == Form::GlossOnly; })},
      {"distinct headwords", 151, bankchecks::distinctWords},
      {"neighbouring entries of one headword", 0, bankchecks::consecutiveRepeats},
  };
  expectCounts(entries, rules);
  // Asks that the mark occurs, not how often, so a gloss can gain or lose a sense without a change
  // here.
  EXPECT_GT(inGlosses(";")(entries), 0u) << "glosses at times give several senses";
}

// Today's IPA between slashes; the older ASCII marks in square brackets.
constexpr std::u32string_view transcriptionLetters = U" '():abdefghijklmnprstuvwzæðŋɑɒɔəɜɪʃʊʌʒˈˌːθ";

TEST_F(CDataWordPrimaryThreeContent, WritesEveryEntryInTheBankStyle) {
  // Form::Unclosed is let in for "father"; the count of 1 keeps it the sole case. Form::GlossOnly
  // is refused, in line with its count of zero.
  const auto forms = [](const Meaning& m) {
    return m.form == Form::Transcribed || m.form == Form::Unclosed || m.form == Form::Phrase;
  };
  // The letters passed here include a blank for "['windəu ]" and the ASCII apostrophe and colon
  // for the bracketed notation. The closing list has no ASCII semicolon, which the counts test
  // expects in glosses.
  expectEveryEntryInStyle(entries, {WordCase::CapitalFirst, forms, transcriptionLetters, {",", "，", "；"}});
}

}  // namespace
