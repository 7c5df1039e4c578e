// The bank of junior-high grade two against everything its content is known by: its
// chapters' first and last headwords and quoted entries, the one empty slot, the counts
// of its meaning forms, placeholders, repeats and headwords, the blocks that chapter 11
// takes over, and the style of every entry.

#include "MiddleMeaning.h"

#include "words/school/CDataWordMiddleTwo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace middlebanks;
using bankchecks::Placement;

// Both members are const, so a test can read the bank and its entries but not replace either.
class CDataWordMiddleTwoContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordMiddleTwo> bank = std::make_unique<CDataWordMiddleTwo>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// After the chapter ends come the empty slot with its neighbour, then "husband" in chapters 7 and
// 11 at the first slot of a copied block, and both pairs of equal neighbours, "workshop" and
// "reserve". The last three rows show a slash transcription, a phrase with a bracketed one and a
// gloss alone. Names such as "spain" and "ireland" are stored in lower case.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "carriage", "['kærɪdʒ]马车"},
    {1, 50, "educate", ""},
    {2, 0, "grab", ""},
    {2, 50, "dynasty", ""},
    {3, 0, "encourage", ""},
    {3, 50, "designer", ""},
    {4, 0, "editor", ""},
    {4, 50, "bar", ""},
    {5, 0, "carnation", ""},
    {5, 50, "giggle", ""},
    {6, 0, "championship", ""},
    {6, 50, "lay", ""},
    {7, 0, "pub", ""},
    {7, 50, "personal", ""},
    {8, 0, "spain", ""},
    {8, 50, "feature", ""},
    {9, 0, "globe", ""},
    {9, 50, "territory", ""},
    {10, 0, "tibet", ""},
    {10, 50, "protect", ""},
    {11, 0, "serious", ""},
    {11, 50, "personal", ""},

    {6, 36, "", ""},
    {6, 37, "chowder", "clam_?_蛤蜊海鲜汤"},
    {7, 32, "husband", ""},
    {11, 32, "husband", ""},
    {1, 38, "workshop", ""},
    {1, 39, "workshop", ""},
    {10, 36, "reserve", ""},
    {10, 37, "reserve", ""},
    {6, 17, "ball", "/bɔːl/球；舞会"},
    {3, 32, "size", "full_?_['ful'saɪz]全长的;相同尺寸的"},
    {8, 18, "ireland", "爱尔兰"},
};

TEST_F(CDataWordMiddleTwoContent, HoldsItsPinnedEntries) {
  expectPinned(*bank, pinnedEntries);
  EXPECT_TRUE(bank->wordTable[6][36].meaning.empty());
  // The two neighbouring "reserve" entries are not duplicates: the first must be a phrase with the
  // placeholder, the second must have another form.
  EXPECT_EQ(parseMeaning(bank->wordTable[10][36].meaning, "reserve").form, Form::Phrase);
  EXPECT_NE(parseMeaning(bank->wordTable[10][37].meaning, "reserve").form, Form::Phrase);
}

TEST_F(CDataWordMiddleTwoContent, LeavesOnlyChapter6Slot36Empty) {
  // 11 chapters of 51 slots make 561, less the one empty slot. The pinned entries say where that
  // slot is; this total says that there is no second one.
  EXPECT_EQ(entries.size(), 560u);
  for (int chapter = 1; chapter <= bank->chapterCount; ++chapter)
    EXPECT_FALSE(bank->wordTable[chapter][50].word.empty()) << "chapter " << chapter;
}

// The blocks cover 2 + 16 + 19 = 37 slots and leave 0 to 11, 14 and 15 as chapter 11's own. The
// third ends at slot 50, which is why chapters 7 and 11 are both pinned to "personal" there.
constexpr CopiedBlock copiedBlocks[] = {
    {11, 10, 12, 13},
    {11, 9, 16, 31},
    {11, 7, 32, 50},
};

// The empty slot of chapter 6 cannot pass for a repeat: the comparison skips a slot whose word is
// empty in the earlier chapter.
TEST_F(CDataWordMiddleTwoContent, RepeatsOnlyChapter11sBlocks) { expectCopiedBlocksOnly(*bank, copiedBlocks); }

// Only stress and length marks decide, not letters: "bɔːl" passes through its length mark, while
// "'kærɪdʒ" does not, although it contains ɪ.
bool hasIpaMarks(std::string_view transcription) { return containsAny(transcription, {"ˈ", "ˌ", "ː"}); }

bool hasAsciiMarks(std::string_view transcription) { return containsAny(transcription, {"'", ":"}); }

// Both the form and the function pointer are captured by value, because the Count runs after this
// call has returned.
Count transcriptionsWith(Form form, bool (*marks)(std::string_view)) {
  return meaningsWhere(
      [form, marks](const Meaning& meaning) { return meaning.form == form && marks(meaning.transcription); });
}

Count glossesWith(std::initializer_list<std::string_view> separators) {
  // The array behind an initializer_list does not last until the Count runs, so the views are
  // copied into a vector that the lambda then owns. The characters they point to must still
  // outlive the Count, as string literals do.
  const std::vector<std::string_view> wanted(separators);
  return meaningsWhere([wanted](const Meaning& meaning) {
    // A gloss with several of the separators counts once, since the search stops at the first one
    // found.
    return std::any_of(wanted.begin(), wanted.end(), [&meaning](std::string_view separator) {
      return meaning.gloss.find(separator) != std::string_view::npos;
    });
  });
}

TEST_F(CDataWordMiddleTwoContent, HasItsCounts) {
  const std::size_t any = entries.size() + 1;
  // The forms must add up to the bank, 512 + 9 + 37 + 2 = 560, and the placements to the phrases,
  // 30 + 4 + 3 = 37. The slash transcriptions split by notation into 8 + 1 = 9. The two repeating
  // slots are the second "workshop" and the second "reserve".
  const CountRule rules[] = {
      {"transcriptions in square brackets, then the gloss", 512, 512, formCount(Form::BracketThenGloss)},
      {"transcriptions between slashes, then the gloss", 9, 9, formCount(Form::SlashThenGloss)},
      {"phrases", 37, 37, formCount(Form::Phrase)},
      {"glosses alone", 2, 2, formCount(Form::GlossOnly)},
      {"placeholders ending the phrase", 30, 30, placementCount(Placement::Ends)},
      {"placeholders inside the phrase", 4, 4, placementCount(Placement::Inside)},
      {"placeholders opening the phrase", 3, 3, placementCount(Placement::Opens)},
      {"phrases with a transcription in square brackets", 4, 4,
       meaningsWhere([](const Meaning& meaning) { return meaning.form == Form::Phrase && meaning.opening == '['; })},
      {"glosses after one blank", 1, 1, meaningsWhere([](const Meaning& meaning) { return meaning.blankBeforeGloss; })},
      {"slash transcriptions in IPA notation", 8, 8, transcriptionsWith(Form::SlashThenGloss, hasIpaMarks)},
      {"slash transcriptions in ASCII notation", 1, 1, transcriptionsWith(Form::SlashThenGloss, hasAsciiMarks)},
      {"bracket transcriptions in IPA notation", 0, 0, transcriptionsWith(Form::BracketThenGloss, hasIpaMarks)},
      {"distinct headwords", 514, 514, bankchecks::distinctWords},
      {"headwords in more than one entry", 44, 44, repeatedWords},
      {"slots repeating the headword before", 2, 2, bankchecks::consecutiveRepeats},
      {"headwords of fourteen letters or more", 1, 1,
       wordsWhere([](std::string_view word) { return word.size() >= 14; })},
      {"entries of \"congratulation\"", 1, any, entriesOf("congratulation")},
      {"headwords of one letter", 0, 0, wordsWhere([](std::string_view word) { return word.size() < 2; })},
      {"headwords of two letters", 1, any, wordsWhere([](std::string_view word) { return word.size() == 2; })},
      {"glosses with \",\"", 1, any, glossesWith({","})},
      {"glosses with \";\"", 1, any, glossesWith({";"})},
      {"glosses with \"，\" or \"；\" (a few)", 1, 10, glossesWith({"，", "；"})},
  };
  expectCounts(entries, rules);
}

// ASCII letters and marks, IPA letters, and the blank that parts the words of a
// phrase's transcription.
constexpr std::u32string_view transcriptionLetters = U"abdefghijklmnoprstuvwz',: æðŋɑɔəɜɪʃʊʌʒθˈː";

TEST_F(CDataWordMiddleTwoContent, WritesEveryEntryInTheBankStyle) {
  for (const auto& entry : entries) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << "\" \"" << entry.meaning << '"');
    EXPECT_TRUE(bankchecks::lettersAToZ(entry.word));
    const auto meaning = parseMeaning(entry.meaning, entry.word);
    // Two forms are shut out: WrittenOut, so a phrase must use the placeholder, and Other, which
    // stands for text that fits no form.
    EXPECT_TRUE(meaning.form == Form::BracketThenGloss || meaning.form == Form::SlashThenGloss ||
                meaning.form == Form::Phrase || meaning.form == Form::GlossOnly);
    EXPECT_FALSE(meaning.leadingBlank);
    if (meaning.form == Form::Phrase) {
      // parseMeaning calls a text a phrase as soon as it finds one placeholder; this rules out a
      // second.
      EXPECT_EQ(occurrencesOf(entry.meaning, "_?_"), 1u);
    }
    expectLettersFrom(meaning.transcription, transcriptionLetters, "transcription");
    EXPECT_FALSE(meaning.gloss.empty());
    // Only the blank is banned. Both ASCII and full-width commas and semicolons occur in this
    // bank, and HasItsCounts limits the full-width ones to ten glosses.
    EXPECT_EQ(meaning.gloss.find(' '), std::string_view::npos);
    EXPECT_EQ(meaning.gloss.find_first_of(latinLettersAndDigits), std::string_view::npos);
  }
}

}  // namespace
