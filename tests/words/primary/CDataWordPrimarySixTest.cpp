// The bank of primary grade six against everything its content is known by: its
// chapters' first and last headwords with their counts of meaning formats and
// capitals, the quoted entries, the case rules, the repeated headwords, chapter 25's
// blocks of chapters 21 to 24, and the style of every entry.

#include "PrimaryMeaning.h"

#include "words/school/CDataWordPrimarySix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace primarybanks;
using bankchecks::Placement;

// Pins the grade six bank, 25 chapters of 52 entries, through totals that can be checked against
// one another. The fixture creates the bank and then lists its entries, so the member order has to
// stay. Three small predicates sort entries into phonetic, phrase and gloss-only, and the chapter
// table, the case rules, the repeat tests and the overall counts build on them. Tests on chapter
// 25's copied slots read the bank directly, because they compare the same slot number across
// chapters. An edit to chapters 21 to 24 may need the same edit in chapter 25.
class CDataWordPrimarySixContent : public ::testing::Test {
 protected:
  const std::unique_ptr<CDataWordPrimarySix> bank = std::make_unique<CDataWordPrimarySix>();
  const Entries entries = bankchecks::storedEntries(*bank);
};

// Counts transcriptions between slashes; one in square brackets would not match. Together with
// phrase and glossOnly it covers the bank: 1149 + 141 + 10 = 1300.
bool phonetic(const StoredEntry& entry) { return isTranscribed(parseMeaning(entry.meaning), '/'); }

bool phrase(const StoredEntry& entry) { return parseMeaning(entry.meaning).form == Form::Phrase; }

bool glossOnly(const StoredEntry& entry) { return parseMeaning(entry.meaning).form == Form::GlossOnly; }

// The length check keeps the pronoun "I" from passing as an abbreviation, and also the empty word,
// for which all_of returns true.
bool allCapitals(std::string_view word) {
  return word.size() > 1 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Works on a copy, so the entry keeps its spelling. The lambda takes unsigned char because
// std::tolower is undefined for negative values other than EOF, which a plain char may hold.
std::string lowerCase(std::string_view word) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// One chapter's expected ends and totals. phonetic, phrases and glossOnly share out the 52 slots,
// while capitals cuts across them.
struct ChapterRow {
  int chapter;
  std::string_view first;
  std::string_view last;
  std::size_t phonetic;
  std::size_t phrases;
  std::size_t glossOnly;
  std::size_t capitals;
};

// In each row the three form counts add up to 52, as in chapter 10 with 44 + 6 + 2. Down the
// columns they give 1149, 141 and 10, the figures of HasItsCounts, and the capitals give 1130.
// Moving an entry to another form thus means changing its row and the totals.
constexpr ChapterRow chapterRows[] = {
    {1, "at", "How", 49, 3, 0, 45},        {2, "Four", "Seven", 49, 2, 1, 47},
    {3, "Tiger", "Yummy", 48, 3, 1, 46},   {4, "Banana", "Dad", 44, 7, 1, 43},
    {5, "Arm", "Thirteen", 49, 3, 0, 49},  {6, "Shorts", "Boy", 48, 4, 0, 47},
    {7, "Roll", "Bag", 49, 3, 0, 45},      {8, "August", "October", 47, 5, 0, 44},
    {9, "Song", "Time", 47, 5, 0, 45},     {10, "Again", "London", 44, 6, 2, 43},
    {11, "Name", "Group", 44, 8, 0, 43},   {12, "Then", "Place", 48, 3, 1, 48},
    {13, "Man", "test", 45, 7, 0, 43},     {14, "Farmer", "Top", 44, 7, 1, 44},
    {15, "Uncle", "Lake", 49, 3, 0, 48},   {16, "Head", "fiction", 43, 9, 0, 42},
    {17, "Over", "Early", 40, 11, 1, 41},  {18, "now", "Hero", 38, 13, 1, 42},
    {19, "Hot", "Exercise", 47, 5, 0, 48}, {20, "Rock", "Chicken", 40, 11, 1, 44},
    {21, "Dream", "Fur", 45, 7, 0, 43},    {22, "Poverty", "Web", 48, 4, 0, 47},
    {23, "Helmet", "Die", 50, 2, 0, 50},   {24, "Enough", "Whole", 43, 9, 0, 45},
    {25, "Bookworm", "Fur", 51, 1, 0, 48},
};

TEST_F(CDataWordPrimarySixContent, FillsEveryChapterAsItsRowSays) {
  EXPECT_EQ(entries.size(), 1300u);
  for (const auto& row : chapterRows) {
    SCOPED_TRACE(testing::Message() << "chapter " << row.chapter);
    Entries chapter;
    // copy_if keeps the order of entries, which lets front() and back() below stand for the
    // chapter's first and last headwords.
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(chapter),
                 [&row](const StoredEntry& entry) { return entry.chapter == row.chapter; });
    // An ASSERT and not an EXPECT, because front() and back() are undefined on an empty chapter. A
    // failure here ends the whole test, later chapters included.
    ASSERT_EQ(chapter.size(), 52u);
    EXPECT_EQ(chapter.front().word, row.first);
    EXPECT_EQ(chapter.back().word, row.last);
    EXPECT_EQ(countWhere(chapter, phonetic), row.phonetic);
    EXPECT_EQ(countWhere(chapter, phrase), row.phrases);
    EXPECT_EQ(countWhere(chapter, glossOnly), row.glossOnly);
    EXPECT_EQ(wordsWhere(capitalInitial)(chapter), row.capitals);
  }
}

// Quotes the shapes the predicates tell apart: plain transcription ("Cat"), bare gloss ("I", "PE")
// and phrases with _?_ at the end ("Come_?_"), inside ("I_?_you") or behind a short form
// ("Cm=_?_").
constexpr PinnedEntry pinnedEntries[] = {
    {1, 9, "Cat", "/kæt/猫"},
    {1, 17, "on", "Come_?_过来呀"},
    {2, 2, "I", "我"},
    {12, 18, "PE", "体育课"},
    {9, 6, "dare", ""},
    {9, 7, "dare", "I_?_you看你敢不敢"},
    {19, 29, "Centimeter", "Cm=_?_厘米"},
    {25, 51, "Fur", ""},
};

TEST_F(CDataWordPrimarySixContent, HoldsItsPinnedEntries) {
  expectPinned(*bank, pinnedEntries);
  // Wraps the slot in a StoredEntry to reuse the predicate. Slot 6 has the transcription of "dare"
  // and slot 7 its phrase, one of the 15 such pairs counted further down.
  EXPECT_TRUE(phonetic({9, 6, bank->wordTable[9][6].word, bank->wordTable[9][6].meaning}));
  // Fixes just the start of the meaning, so the gloss behind "bear" may be reworded.
  EXPECT_TRUE(bank->wordTable[3][6].meaning.starts_with("_?_bear")) << "the phrase of \"Polar\"";
  EXPECT_EQ(bank->wordTable[3][6].word, "Polar");
  // The lookup's telling slots: index 9 of chapter 1, and the last index of chapter 25.
  EXPECT_EQ(bank->wordsPerChapter, 52);
  // Slot 51 belongs to the block copied from chapter 21, and slot 9, compared below, to the one
  // from chapter 23.
  EXPECT_EQ(bank->wordTable[21][51].word, bank->wordTable[25][51].word);
  EXPECT_EQ(bank->wordTable[21][51].meaning, bank->wordTable[25][51].meaning);
  EXPECT_EQ(bank->wordTable[23][9].meaning, bank->wordTable[25][9].meaning);
}

// A run of slots, both ends included, that chapter 25 shares with chapter from. Slot numbers stay
// the same on both sides.
struct CopiedBlock {
  int from;
  int first;
  int last;
};

// The lengths are 2 + 16 + 7 + 8 + 3 + 8 = 44. The gaps are slots 0 to 3, 6, 7, 31 and 43, the
// eight that chapter 25 fills itself.
constexpr CopiedBlock copiedBlocks[] = {
    {24, 4, 5}, {23, 8, 23}, {22, 24, 30}, {22, 32, 39}, {21, 40, 42}, {21, 44, 51},
};

TEST_F(CDataWordPrimarySixContent, RepeatsItsBlocksInChapter25) {
  std::set<int> copied;
  for (const auto& block : copiedBlocks)
    for (int slot = block.first; slot <= block.last; ++slot) {
      // The set would swallow a slot covered by two blocks, and the size of 44 expected below
      // would then be missed.
      copied.insert(slot);
      EXPECT_EQ(bank->wordTable[25][slot].word, bank->wordTable[block.from][slot].word) << "slot " << slot;
      EXPECT_EQ(bank->wordTable[25][slot].meaning, bank->wordTable[block.from][slot].meaning) << "slot " << slot;
    }
  EXPECT_EQ(copied.size(), 44u);
  // Compares the same slot number in chapters 21 to 24, so it says nothing about the headword
  // standing elsewhere in them.
  for (const int own : {0, 1, 2, 3, 6, 7, 31, 43})
    for (int chapter = 21; chapter <= 24; ++chapter)
      EXPECT_NE(bank->wordTable[25][own].word, bank->wordTable[chapter][own].word) << "slot " << own;
}

TEST_F(CDataWordPrimarySixContent, WritesHeadwordsByTheCaseRules) {
  // Sets drop duplicates, so they are paired with counts: nine abbreviations in the set and nine
  // all-capital entries mean that each occurs once.
  std::set<std::string_view> abbreviations, glossOnlyWords;
  std::size_t phoneticCapitals = 0, phrasesOpenedWithCapital = 0, phrasesOpened = 0, laterLowerCase = 0;
  std::set<std::string_view> laterOthers;
  for (const auto& entry : entries) {
    if (allCapitals(entry.word)) abbreviations.insert(entry.word);
    if (glossOnly(entry)) glossOnlyWords.insert(entry.word);
    if (phonetic(entry)) phoneticCapitals += capitalInitial(entry.word);
    // Abbreviations and gloss-only words are gathered above this line because they may come from
    // other forms; what follows concerns phrases.
    if (!phrase(entry)) continue;
    // A headword that opens its phrase is expected to have a capital, as "Polar" in "_?_bear".
    // Further along it is normally lower case, as "on" in "Come_?_". The exceptions, such as
    // "Centimeter" in "Cm=_?_", land in laterOthers.
    if (bankchecks::placeholderPlacement(entry.meaning) == Placement::Opens) {
      ++phrasesOpened;
      phrasesOpenedWithCapital += capitalInitial(entry.word);
    } else if (bankchecks::lettersAToZ(entry.word)) {
      ++laterLowerCase;
    } else {
      laterOthers.insert(entry.word);
    }
  }
  // The capitals add up by form: 1092 transcribed, 19 opening a phrase, 9 later in one and 10
  // gloss-only make 1130. The remaining 170 headwords are 57 transcribed and 113 in phrases.
  EXPECT_EQ(wordsWhere(capitalInitial)(entries), 1130u);
  EXPECT_EQ(wordsWhere(allCapitals)(entries), 9u);
  EXPECT_EQ(abbreviations, (std::set<std::string_view>{"TV", "UFO", "PE", "UK", "ROM", "DVD", "ICT", "OK", "CD"}));
  EXPECT_EQ(wordsWhere(bankchecks::lettersAToZ)(entries), 170u);
  EXPECT_EQ(phoneticCapitals, 1092u);
  EXPECT_EQ(phrasesOpened, 19u);
  EXPECT_EQ(phrasesOpenedWithCapital, 19u);
  EXPECT_EQ(laterLowerCase, 113u);
  // 19 + 113 + 9 = 141, the number of phrases, so these nine headwords come from nine entries.
  EXPECT_EQ(laterOthers.size(), 9u);
  for (const std::string_view word : {"UK", "ROM", "OK", "Centimeter"}) EXPECT_TRUE(laterOthers.contains(word)) << word;
  EXPECT_EQ(glossOnlyWords,
            (std::set<std::string_view>{"I", "Mm", "London", "Hawaii", "TV", "UFO", "PE", "DVD", "ICT", "CD"}));
}

TEST_F(CDataWordPrimarySixContent, RepeatsHeadwordsAsCounted) {
  std::map<std::string, std::size_t> occurrences;
  // operator[] starts a new key at 0. Folding the case first puts "Idea" and "idea" under one key.
  for (const auto& entry : entries) ++occurrences[lowerCase(entry.word)];
  std::size_t repeated = 0, repeatedEntries = 0;
  for (const auto& [word, count] : occurrences)
    if (count > 1) {
      ++repeated;
      repeatedEntries += count;
    }
  EXPECT_EQ(bankchecks::distinctWords(entries), 1099u);
  // 59 fewer than the distinct spellings above, the difference made by case alone.
  EXPECT_EQ(occurrences.size(), 1040u);
  EXPECT_EQ(repeated, 187u);
  // Fits the total: 1040 - 187 = 853 words occur once, and 853 + 447 = 1300.
  EXPECT_EQ(repeatedEntries, 447u);
  // Keys have to be lower case, since they are looked up by the folded words. Words outside this
  // map must stay below five occurrences.
  const std::map<std::string, std::size_t> mostFrequent = {{"out", 8}, {"on", 7}, {"right", 6}, {"festival", 5}};
  for (const auto& [word, count] : occurrences) {
    if (mostFrequent.contains(word))
      EXPECT_EQ(count, mostFrequent.at(word)) << word;
    else
      EXPECT_LT(count, 5u) << word;
  }
}

TEST_F(CDataWordPrimarySixContent, RepeatsNeighbouringHeadwordsOncePerSense) {
  std::size_t pairs = 0, phoneticThenPhrase = 0;
  std::vector<std::string_view> others;
  for (std::size_t at = 1; at < entries.size(); ++at) {
    const auto& before = entries[at - 1];
    const auto& after = entries[at];
    // Ignores case, or the pair "Idea" and "idea" would be missed.
    if (lowerCase(before.word) != lowerCase(after.word)) continue;
    ++pairs;
    // Limits a run to two entries. Three in a row would count as two pairs; the bounds check comes
    // first so that the last entry has no successor read.
    EXPECT_FALSE(at + 1 < entries.size() && lowerCase(entries[at + 1].word) == lowerCase(after.word));
    if (phonetic(before) && phrase(after)) {
      ++phoneticThenPhrase;
      if (before.word != after.word) {
        EXPECT_EQ(before.word, "Idea");
        EXPECT_EQ(after.word, "idea");
      }
    } else {
      others.push_back(after.word);
      // Pairs that are not transcription then phrase must share a form and differ in meaning, so
      // they record two senses and not a duplicate.
      EXPECT_EQ(phonetic(before), phonetic(after)) << after.word;
      EXPECT_NE(before.meaning, after.meaning) << after.word;
    }
  }
  EXPECT_EQ(pairs, 17u);
  EXPECT_EQ(phoneticThenPhrase, 15u);
  // A vector keeps order and repeats, so "Bedroom" has to come before "out" in the bank. These two
  // and the 15 above make the 17 pairs.
  EXPECT_EQ(others, (std::vector<std::string_view>{"Bedroom", "out"}));
}

TEST_F(CDataWordPrimarySixContent, HasItsCounts) {
  // Two sums hold the table together: 1149 + 141 + 10 = 1300 for the forms and 112 + 19 + 10 = 141
  // for the placeholder positions. The rules on stress, blanks and punctuation cut across the
  // forms.
  const CountRule rules[] = {
      {"transcriptions between slashes, then the gloss", 1149,
       [](const Entries& e) { return countWhere(e, phonetic); }},
      {"phrases", 141, [](const Entries& e) { return countWhere(e, phrase); }},
      {"glosses only", 10, [](const Entries& e) { return countWhere(e, glossOnly); }},
      {"transcriptions with \"(r)\"", 124,
       meaningsWhere([](const Meaning& m) { return m.transcription.find("(r)") != std::string_view::npos; })},
      {"stress marked with \"ˈ\"", 488,
       meaningsWhere([](const Meaning& m) { return m.transcription.find("ˈ") != std::string_view::npos; })},
      {"stress marked with \"'\"", 9,
       meaningsWhere([](const Meaning& m) { return m.transcription.find('\'') != std::string_view::npos; })},
      {"a blank before the first slash", 54, meaningsWhere([](const Meaning& m) { return m.leadingBlank; })},
      {"a blank right after the first slash", 8, meaningsWhere([](const Meaning& m) { return m.blankAfterOpening; })},
      {"a blank between the second slash and the gloss", 7,
       meaningsWhere([](const Meaning& m) { return m.blankBeforeGloss; })},
      {"placeholders ending the phrase", 112, placementCount(Placement::Ends)},
      {"placeholders opening the phrase", 19, placementCount(Placement::Opens)},
      {"placeholders inside the phrase", 10, placementCount(Placement::Inside)},
      {"phrases with the grave accent", 10,
       [](const Entries& e) {
         // Searching bytes for an ASCII mark works in UTF-8, where no byte of a multi-byte
         // character falls in the ASCII range.
         return countWhere(e, [](const StoredEntry& x) { return x.meaning.find('`') != std::string_view::npos; });
       }},
      {"phrases with a short form and \"=\"", 5,
       [](const Entries& e) {
         // Limits the "=" to phrases, as in "Cm=_?_厘米".
         return countWhere(
             e, [](const StoredEntry& x) { return phrase(x) && x.meaning.find('=') != std::string_view::npos; });
       }},
      {"ASCII commas in glosses", 386, inGlosses(",")},
      {"ASCII semicolons in glosses", 56, inGlosses(";")},
      {"full-width commas in glosses", 3, inGlosses("，")},
      {"ideographic commas in glosses", 1, inGlosses("、")},
      {"entries with \"…\"", 22,
       [](const Entries& e) {
         // Searches for a string and not a char because "…" takes several bytes in UTF-8.
         return countWhere(e, [](const StoredEntry& x) { return x.meaning.find("…") != std::string_view::npos; });
       }},
  };
  expectCounts(entries, rules);
}

// Today's IPA with "(r)", and the ASCII apostrophe of the entries that mark stress with it.
constexpr std::u32string_view transcriptionLetters = U" '()abdefghijklmnprstuvwzæðŋɑɒɔəɜɪʃʊʌʒˈˌːθ";

TEST_F(CDataWordPrimarySixContent, WritesEveryEntryInTheBankStyle) {
  // WordCase::Any, since "How", "test" and "TV" all occur; the case rules have their own test
  // above.
  expectEveryEntryInStyle(
      entries,
      {WordCase::Any,
       [](const Meaning& m) { return isTranscribed(m, '/') || m.form == Form::Phrase || m.form == Form::GlossOnly; },
       transcriptionLetters,
       {" "}});
  for (const auto& entry : entries)
    if (phrase(entry)) {
      // First and last match coincide when the phrase has a single placeholder.
      EXPECT_EQ(entry.meaning.find("_?_"), entry.meaning.rfind("_?_")) << "one placeholder: " << entry.meaning;
      // Asked of phrases alone, because nine transcriptions use the same ASCII apostrophe to mark
      // stress.
      EXPECT_EQ(entry.meaning.find('\''), std::string_view::npos)
          << "contractions take the grave accent: " << entry.meaning;
    }
  // max_element returns the first of several equally long words. Its result is dereferenced below,
  // so entries must not be empty.
  const auto longest = std::max_element(entries.begin(), entries.end(),
                                        [](const auto& a, const auto& b) { return a.word.size() < b.word.size(); });
  EXPECT_EQ(longest->word, "Congratulation");
  EXPECT_EQ(bankchecks::occurrences(entries, "Congratulation"), 1u);
  EXPECT_EQ(wordsWhere([](std::string_view word) { return word.size() == 1; })(entries), 1u) << "\"I\" alone";
}

}  // namespace
