// The high-school bank against everything its content is known by: the entries that
// pin chapters and places, the counts of its formats, blanks, repeats and blocks, the
// layout of its word run and phrase runs, and the style of every entry.

#include "tests/words/BankChecks.h"
#include "tests/words/PinnedEntries.h"

#include "words/high/CDataWordCollegeThree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace bankchecks;

using Entries = std::vector<StoredEntry>;

// The bank and its entry list are built once for the suite and shared by the tests, which only
// read them; a test that changed either would alter what the later ones see. Tests that care about
// position go through at(), which also reaches the empty slot, while tests about content walk the
// entry list.
class CDataWordCollegeThreeContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank = new CDataWordCollegeThree;
    entries = new Entries(storedEntries(*bank));
  }
  static void TearDownTestSuite() {
    // The list goes before the bank it was drawn from, the reverse of the order in which they were
    // made.
    delete entries;
    delete bank;
  }
  const ClassDateStruct& at(int chapter, int slot) const { return bank->wordTable[chapter][slot]; }

  static CDataWordCollegeThree* bank;
  static Entries* entries;
};
CDataWordCollegeThree* CDataWordCollegeThreeContent::bank = nullptr;
Entries* CDataWordCollegeThreeContent::entries = nullptr;

// The shape of a stored meaning, not of its headword: Gloss is plain Chinese, MultiWord opens with
// the English rest of the headword, Phrase carries the "_?_" marker that stands for the headword's
// place.
enum class Format { Gloss, MultiWord, Phrase };

bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The marker is looked for first, because a phrase such as "get_?_起床" also opens with a letter and
// would otherwise count as MultiWord. Leading blanks are skipped, so " lights 红绿灯" is MultiWord.
// An empty or all-blank meaning, or one opened by a bracket such as "(美)", falls to Gloss.
Format format(std::string_view meaning) {
  if (meaning.find("_?_") != std::string_view::npos) return Format::Phrase;
  const auto start = meaning.find_first_not_of(' ');
  return start != std::string_view::npos && asciiLetter(meaning[start]) ? Format::MultiWord : Format::Gloss;
}

// The English part of a phrase entry: "_?_back" of "_?_back回来,想起来", "get_?_ " of "get_?_ 起床".
std::string_view phraseText(std::string_view meaning) {
  // In UTF-8 no byte of a Chinese character is an ASCII letter, so the scan stops exactly where
  // the first such character begins and never splits it. A blank before the gloss stays in the
  // returned part, which the counts and the style test rely on. Without a stopping character the
  // whole meaning is returned.
  const auto end = std::find_if(meaning.begin(), meaning.end(),
                                [](char c) { return !asciiLetter(c) && c != '_' && c != '?' && c != ' '; });
  return meaning.substr(0, static_cast<std::size_t>(end - meaning.begin()));
}

// What follows the English part of a meaning (the phrase, or the rest of a multi-word headword).
std::string_view glossPart(std::string_view meaning) {
  // A plain gloss is returned whole, since cutting it with phraseText would drop a leading blank.
  // For " lights 红绿灯" the English part is " lights " and "红绿灯" remains.
  return format(meaning) == Format::Gloss ? meaning : meaning.substr(phraseText(meaning).size());
}

// The first word of a phrase, which gathers the phrases: the headword when "_?_" opens it.
std::string firstWord(const StoredEntry& entry) {
  // With headword "come", "_?_back回来,想起来" gives "come". In the other case the text is cut at its
  // first non-letter, so "get_?_起床" gives "get" whatever the headword is. A phrase opened by a
  // blank would give an empty string, which callers must rule out before reading its first letter.
  if (entry.meaning.starts_with("_?_")) return std::string(entry.word);
  const auto text = phraseText(entry.meaning);
  const auto end = std::find_if(text.begin(), text.end(), [](char c) { return !asciiLetter(c); });
  return std::string(text.begin(), end);
}

// Alphabetical comparison of headwords: blanks and case do not count.
std::string sortKey(std::string_view word) {
  std::string key;
  for (const char c : word)
    if (c != ' ') key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return key;
}

// Each chapter's first and last headword, the entries quoted word for word, and the
// places the layout names.
constexpr PinnedEntry pinnedEntries[] = {
    {1, 0, "ability ", "能力,能耐;才能"},
    {1, 200, "branch", ""},
    {2, 0, "breathe", ""},
    {2, 200, "correction", ""},
    {3, 0, "cotton", ""},
    {3, 200, "doubt", ""},
    {4, 0, "downtown", ""},
    {4, 200, "family", ""},
    {5, 0, "fan", ""},
    {5, 200, "funny", ""},
    {6, 0, "future", ""},
    {6, 200, "heroine", ""},
    {7, 0, "hi", ""},
    {7, 200, "justice", ""},
    {8, 0, "keep", ""},
    {8, 200, "manners", ""},
    {9, 0, "map", ""},
    {9, 200, "necklace", ""},
    {10, 0, "needle", ""},
    {10, 200, "pine", ""},
    {11, 0, "pint", ""},
    {11, 200, "raw", ""},
    {12, 0, "razor", ""},
    {12, 200, "scold", ""},
    {13, 0, "scottish", ""},
    {13, 200, "slip", ""},
    {14, 0, "smart", ""},
    {14, 200, "suggestion", ""},
    {15, 0, "suitable", ""},
    {15, 200, "toothpaste", ""},
    {16, 0, "total", ""},
    {16, 200, "come", ""},
    {17, 0, "come", ""},
    {17, 200, "that", ""},
    {18, 0, "away", ""},
    {18, 200, "manners", ""},

    {16, 21, "traffic", " lights 红绿灯"},
    {16, 198, "come", "_?_back回来,想起来"},
    {17, 156, "up", "get_?_起床"},
    {6, 24, "", ""},

    {1, 1, "able", ""},
    {1, 2, "about", ""},
    {1, 3, "above", ""},
    {1, 4, "accept", ""},
    {1, 5, "absent", ""},
    {1, 6, "absence", ""},
    {1, 7, "abroad", ""},
    {6, 25, "gesture", ""},
    {6, 48, "go", ""},
    {6, 49, "gone", ""},
    {6, 50, "went", ""},
    {6, 51, "go", ""},
    {16, 179, "violin", ""},
};

TEST_F(CDataWordCollegeThreeContent, HoldsItsPinnedEntries) { expectPinned(*bank, pinnedEntries); }

// What the lookup finds for the level's edge cases, read through the same members.
TEST_F(CDataWordCollegeThreeContent, ServesTheLookupEdgeCases) {
  EXPECT_EQ(bank->wordsPerChapter, 201);   // the code of every found entry
  EXPECT_EQ(bank->chapterCount, 18);       // so chapter 19 is past the end
  EXPECT_EQ(at(18, 200).word, "manners");  // the last slot served
  EXPECT_TRUE(at(6, 24).word.empty());     // ends chapter 6 after 24 words
  EXPECT_EQ(at(6, 25).word, "gesture");    // stored behind the end, never shown
  // An empty headword ends a chapter, so a second one anywhere would cut that chapter short. Slot
  // 24 of chapter 6 is the single exception, and 18 chapters of 201 slots less that one make the
  // 3617 stored entries counted below.
  for (int chapter = 1; chapter <= 18; ++chapter)
    for (int slot = 0; slot <= 200; ++slot)
      if (chapter != 6 || slot != 24) {
        EXPECT_FALSE(at(chapter, slot).word.empty()) << "chapter " << chapter << " slot " << slot;
      }
}

std::size_t countWhere(const Entries& entries, const std::function<bool(const StoredEntry&)>& test) {
  return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), test));
}

// Builds a counter for the rule table; both chapter bounds are inclusive, so passing 16 twice
// counts chapter 16 alone.
std::function<std::size_t(const Entries&)> formatIn(Format wanted, int firstChapter, int lastChapter) {
  return [=](const Entries& entries) {
    return countWhere(entries, [=](const StoredEntry& entry) {
      return entry.chapter >= firstChapter && entry.chapter <= lastChapter && format(entry.meaning) == wanted;
    });
  };
}

std::function<std::size_t(const Entries&)> meaningsWhere(const std::function<bool(std::string_view)>& test) {
  // The outer lambda copies the test, because it is called long after the temporary passed in is
  // gone. The inner one may hold a reference, as it is used up within the call.
  return [=](const Entries& entries) {
    return countWhere(entries, [&](const StoredEntry& entry) { return test(entry.meaning); });
  };
}

// Counts multi-word meanings with exactly the given lead: a lead of one blank leaves out those
// with two, and an empty lead takes those that start with a letter. Meanings holding ". " are
// opened by a part of speech and have a rule of their own.
std::function<std::size_t(const Entries&)> multiWordLeads(std::string_view lead) {
  return [=](const Entries& entries) {
    return countWhere(entries, [=](const StoredEntry& entry) {
      if (format(entry.meaning) != Format::MultiWord || entry.meaning.find(". ") != std::string_view::npos)
        return false;
      // The prefix test must come first: it ensures the meaning is at least as long as the lead,
      // and substr throws when its start lies past the end.
      return entry.meaning.starts_with(lead) && entry.meaning.substr(lead.size(), 1) != " ";
    });
  };
}

// Counts neighbours with the same headword where both are phrases, or both are not, as the flag
// asks. A word entry next to a phrase with the same headword counts in neither, so the two results
// add up to all repeats only when no such mixed pair exists: 224 + 19 = 243.
std::size_t repeatsOf(const Entries& entries, bool phrases) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < entries.size(); ++i)
    count += entries[i].word == entries[i - 1].word && (format(entries[i].meaning) == Format::Phrase) == phrases &&
             (format(entries[i - 1].meaning) == Format::Phrase) == phrases;
  return count;
}

// Blocks of four slots (slot 200 alone) in chapters 1 to 15 and chapter 16 up to slot
// 179 whose non-empty headwords never rise.
std::size_t descendingBlocks(const CDataWordCollegeThree& bank) {
  std::size_t count = 0;
  for (int chapter = 1; chapter <= 16; ++chapter)
    for (int block = 0; block < (chapter == 16 ? 180 : 200); block += 4) {
      std::vector<std::string> keys;
      for (int slot = block; slot < block + 4; ++slot)
        if (!bank.wordTable[chapter][slot].word.empty()) keys.push_back(sortKey(bank.wordTable[chapter][slot].word));
      // Read backwards, a block that never rises is sorted, and equal neighbours pass. Fifteen
      // chapters of 50 blocks and 45 blocks in chapter 16 give 795 blocks, of which 645 are
      // expected to pass.
      count += std::is_sorted(keys.rbegin(), keys.rend());
    }
  return count;
}

TEST_F(CDataWordCollegeThreeContent, HasItsCounts) {
  // One more than a count of entries can reach, so a rule with this upper bound asks only for its
  // lower one.
  const std::size_t any = entries->size() + 1;
  const auto& bankRef = *bank;
  // Both bounds are inclusive, and equal bounds demand an exact count. The figures depend on one
  // another, so a change to the bank usually moves several: 3204 glosses, 41 multi-word entries
  // and 372 phrases make 3617; the leads 34 + 1 + 5 and the one part of speech make 41; runs of
  // two, three and four hold 203 + 2 × 17 + 3 × 2 = 243 repeats.
  const struct {
    const char* what;
    std::size_t least;
    std::size_t most;
    std::function<std::size_t(const Entries&)> count;
  } rules[] = {
      {"entries stored", 3617, 3617, [](const auto& e) { return e.size(); }},
      {"glosses in chapters 1 to 15", 2981, 2981, formatIn(Format::Gloss, 1, 15)},
      {"glosses in chapter 16", 173, 173, formatIn(Format::Gloss, 16, 16)},
      {"glosses in chapter 17", 25, 25, formatIn(Format::Gloss, 17, 17)},
      {"glosses in chapter 18", 25, 25, formatIn(Format::Gloss, 18, 18)},
      {"multi-word headwords in chapters 1 to 15", 33, 33, formatIn(Format::MultiWord, 1, 15)},
      {"multi-word headwords in chapter 16", 7, 7, formatIn(Format::MultiWord, 16, 16)},
      {"multi-word headwords in chapter 17", 0, 0, formatIn(Format::MultiWord, 17, 17)},
      {"multi-word headwords in chapter 18", 1, 1, formatIn(Format::MultiWord, 18, 18)},
      {"phrases in chapters 1 to 15", 0, 0, formatIn(Format::Phrase, 1, 15)},
      {"phrases in chapter 16", 21, 21, formatIn(Format::Phrase, 16, 16)},
      {"phrases in chapter 17", 176, 176, formatIn(Format::Phrase, 17, 17)},
      {"phrases in chapter 18", 175, 175, formatIn(Format::Phrase, 18, 18)},
      {"multi-word meanings behind one blank", 34, 34, multiWordLeads(" ")},
      {"multi-word meanings behind two blanks", 1, 1, multiWordLeads("  ")},
      {"multi-word meanings behind no blank", 5, 5, multiWordLeads("")},
      {"multi-word meanings opened by a part of speech", 1, 1,
       meaningsWhere([](auto m) { return format(m) == Format::MultiWord && m.find(". ") != std::string_view::npos; })},
      {"phrases opened by \"_?_\"", 131, 131, meaningsWhere([](auto m) { return m.starts_with("_?_"); })},
      {"phrases with a blank before the gloss", 90, 90,
       meaningsWhere([](auto m) { return format(m) == Format::Phrase && phraseText(m).ends_with(' '); })},
      {"meanings beginning with a blank", 180, 180, meaningsWhere([](auto m) { return m.starts_with(' '); })},
      {"meanings beginning with two blanks", 1, 1, meaningsWhere([](auto m) { return m.starts_with("  "); })},
      {"meanings ending with a blank", 39, 39, meaningsWhere([](auto m) { return m.ends_with(' '); })},
      {"meanings ending with two blanks", 0, 0, meaningsWhere([](auto m) { return m.ends_with("  "); })},
      {"meanings of 46 bytes (the longest)", 1, any, meaningsWhere([](auto m) { return m.size() == 46; })},
      {"meanings over 46 bytes", 0, 0, meaningsWhere([](auto m) { return m.size() > 46; })},
      {"glosses with a full-width comma", 1, any, meaningsWhere([](auto m) { return m.find("，") != m.npos; })},
      {"glosses with a full-width semicolon", 1, any, meaningsWhere([](auto m) { return m.find("；") != m.npos; })},
      {"glosses with an ellipsis", 1, any, meaningsWhere([](auto m) { return m.find("…") != m.npos; })},
      {"glosses with a double ellipsis", 1, any, meaningsWhere([](auto m) { return m.find("……") != m.npos; })},
      {"glosses opened by a note", 1, any, meaningsWhere([](auto m) { return m.starts_with("(美)"); })},
      {"repeats of the headword before", 243, 243, consecutiveRepeats},
      {"repeats among word entries", 224, 224, [](const auto& e) { return repeatsOf(e, false); }},
      {"repeats among phrases", 19, 19, [](const auto& e) { return repeatsOf(e, true); }},
      {"runs of two", 203, 203, [](const auto& e) { return repeatRuns(e)[2]; }},
      {"runs of three", 17, 17, [](const auto& e) { return repeatRuns(e)[3]; }},
      {"runs of four", 2, 2, [](const auto& e) { return repeatRuns(e)[4]; }},
      {"runs of five or more", 0, 0,
       [](const auto& e) {
         const auto runs = repeatRuns(e);
         // The last key is the longest run length. Only that length's count is returned, which is
         // enough for a rule expecting zero: it is above zero as soon as a run longer than four
         // exists. The empty check comes first because there is then no last element to read.
         return runs.empty() ? 0 : runs.rbegin()->first > 4 ? runs.rbegin()->second : 0;
       }},
      {"distinct headwords, blanks ignored", 2916, 2916, distinctWordsBlanksIgnored},
      {"blocks in descending order", 645, 645, [&bankRef](const auto&) { return descendingBlocks(bankRef); }},
      {"headwords with a leading blank", 3, 3,
       [](const auto& e) { return countWhere(e, [](const auto& entry) { return entry.word.starts_with(' '); }); }},
      {"headwords with a trailing blank", 3, 3,
       [](const auto& e) { return countWhere(e, [](const auto& entry) { return entry.word.ends_with(' '); }); }},
  };
  for (const auto& rule : rules) {
    const std::size_t count = rule.count(*entries);
    EXPECT_GE(count, rule.least) << rule.what;
    EXPECT_LE(count, rule.most) << rule.what;
  }
}

// The blank, capitals and nothing else that is not a lower-case letter.
bool headwordInStyle(std::string_view word) {
  static const std::set<std::string_view> capitalised = {"Australian", "Egyptian", "Greek", "Russian", "Russia"};
  // These are matched whole, blank included, before the general rules, which would reject them.
  // Three lead with a blank and three end with one, as the counts require.
  static const std::set<std::string_view> blanked = {" hall", " link", " sweep", "ability ", "lion ", "to "};
  if (blanked.contains(word)) return true;
  // Applies to the capitalised words as well, and turns away the empty headword, which all_of
  // below would accept.
  if (word.size() < 2 || word.size() > 14) return false;
  if (capitalised.contains(word)) return true;
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Covers the main block of Chinese characters. Full-width punctuation lies outside it and has to
// be listed in glossMarks.
bool cjk(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// The characters a gloss may hold besides Chinese ones.
constexpr std::u32string_view glossMarks = U",;()…，；、. ";

TEST_F(CDataWordCollegeThreeContent, WritesEveryEntryInTheBankStyle) {
  const StoredEntry* previous = nullptr;
  for (const auto& entry : *entries) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << "\" \"" << entry.meaning << '"');
    EXPECT_TRUE(headwordInStyle(entry.word));
    EXPECT_EQ(entry.meaning.find_first_of("[]/\t"), std::string_view::npos) << "a transcription or a tab";

    const auto shape = format(entry.meaning);
    if (shape == Format::Phrase) {
      const auto text = phraseText(entry.meaning);
      // The second search starts one character past the start of the first marker, so it finds any
      // further one, even an overlapping one. A phrase has exactly one place for its headword.
      EXPECT_EQ(entry.meaning.find("_?_", entry.meaning.find("_?_") + 1), std::string_view::npos);
      EXPECT_FALSE(text.starts_with(' ')) << "a phrase opened by a blank";
      EXPECT_EQ(text.find("  "), std::string_view::npos);
    }
    // Meanings opened by a part of speech are left out because phraseText stops at the full stop,
    // so their English part cannot end with a blank.
    if (shape == Format::MultiWord && entry.meaning.find(". ") == std::string_view::npos) {
      EXPECT_TRUE(phraseText(entry.meaning).ends_with(' ')) << "the rest of the headword, a blank, the gloss";
    }

    const auto text = glossPart(entry.meaning);
    bool someChinese = false;
    // The text is checked by code point, since a single UTF-8 byte of a Chinese character says
    // nothing about which character it is. Letters are let through in multi-word meanings, where
    // words may remain after the full stop of a part of speech.
    for (const char32_t c : codePoints(text)) {
      someChinese = someChinese || cjk(c);
      EXPECT_TRUE(cjk(c) || (shape == Format::MultiWord && asciiLetter(static_cast<char>(c))) ||
                  glossMarks.find(c) != std::u32string_view::npos)
          << "U+" << std::hex << static_cast<std::uint32_t>(c) << " in the gloss";
    }
    // An empty gloss, or one made of marks alone, passes the loop without complaint and is caught
    // here.
    EXPECT_TRUE(someChinese) << "a gloss without Chinese";

    // Only direct neighbours are compared, so the entries that chapter 18 repeats from chapters 6
    // and 8 do not fail here.
    if (previous && previous->word == entry.word) {
      EXPECT_NE(previous->meaning, entry.meaning) << "the same sense twice in a row";
    }
    previous = &entry;
  }
}

TEST_F(CDataWordCollegeThreeContent, LaysOutWordsAndPhrasesWhereTheyBelong) {
  // The 25 slots of chapter 17 that hold words among its phrases; the other 176 match the phrase
  // count for that chapter. Moving an entry there means changing this set too.
  const std::set<int> chapter17Words = {12, 14, 16, 17, 18, 23, 38, 39, 40, 41, 44, 45, 48,
                                        49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 63};
  for (const auto& entry : *entries) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot);
    const bool phraseSlot = (entry.chapter == 16 && entry.slot >= 180) ||
                            (entry.chapter == 17 && !chapter17Words.contains(entry.slot)) ||
                            (entry.chapter == 18 && entry.slot <= 175 && entry.slot != 172);
    // Compares both ways: a word in a phrase slot fails, and so does a phrase in a word slot,
    // which includes every slot of chapters 1 to 15.
    EXPECT_EQ(format(entry.meaning) == Format::Phrase, phraseSlot);
  }

  for (int slot = 0; slot <= 200; ++slot) {
    if (slot == 172 || slot >= 176) {
      // The word slots of chapter 18 repeat the same slot of an earlier chapter: 172 and 176 to
      // 187 come from chapter 6, 188 to 200 from chapter 8. Slot 200 is therefore "manners" in
      // both chapter 8 and chapter 18. An edit to one of these entries has to be made in both
      // places.
      const auto& origin = at(slot <= 187 ? 6 : 8, slot);
      EXPECT_EQ(at(18, slot).word, origin.word) << "chapter 18 slot " << slot;
      EXPECT_EQ(at(18, slot).meaning, origin.meaning) << "chapter 18 slot " << slot;
    }
  }

  std::size_t special = 0;
  for (int slot = 148; slot < 180; ++slot) {
    const auto& record = at(16, slot);
    special += record.word == "your" || record.word == "youth" || record.word == "zebra" ||
               format(record.meaning) == Format::MultiWord;
  }
  EXPECT_EQ(special, 7u) << "\"your\", \"youth\", \"zebra\" and four multi-word entries among the last v words";
}

TEST_F(CDataWordCollegeThreeContent, RunsThroughTheAlphabetInBlocks) {
  // The first block ascends; every block that descends follows the one before it.
  EXPECT_LT(sortKey(at(1, 0).word), sortKey(at(1, 3).word));
  // The largest key met so far; being empty at first, it sorts before every headword.
  std::string highest;
  for (int chapter = 1; chapter <= 16; ++chapter) {
    for (int block = 0; block < (chapter == 16 ? 180 : 200); block += 4) {
      std::vector<std::string> keys;
      for (int slot = block; slot < block + 4; ++slot)
        if (!at(chapter, slot).word.empty()) keys.push_back(sortKey(at(chapter, slot).word));
      // Blocks that do not descend are passed over: they are neither compared nor allowed to raise
      // the highest key.
      if (!std::is_sorted(keys.rbegin(), keys.rend())) continue;
      // In a descending block the last key is the smallest and the first the largest. With "cat"
      // as highest, the block "dog, cup, cow, cat" passes, since equal keys are allowed, and "dog"
      // becomes the new highest. The keys must not be empty here; with one empty slot in the whole
      // bank, a block has at least three.
      EXPECT_LE(highest, keys.back()) << "chapter " << chapter << " block at slot " << block;
      highest = keys.front();
    }
    // Slot 200 belongs to no block of four, so it is compared alone and carried into the next
    // chapter. Chapter 16 is left out because its slot 200 is already a phrase.
    if (chapter < 16) {
      const auto last = sortKey(at(chapter, 200).word);
      EXPECT_LE(highest, last) << "chapter " << chapter << " slot 200";
      highest = last;
    }
  }
}

TEST_F(CDataWordCollegeThreeContent, GathersPhrasesByTheirFirstWord) {
  std::size_t outOfRange = 0;
  for (const auto& entry : *entries) {
    if (format(entry.meaning) != Format::Phrase) continue;
    const auto first = firstWord(entry);
    // Stops the test instead of going on, because reading the first letter of an empty string is
    // undefined.
    ASSERT_FALSE(first.empty()) << "chapter " << entry.chapter << " slot " << entry.slot;
    const char letter = first.front();
    // The phrases run from a to n through chapters 16 and 17, and from g to w in chapter 18.
    // Exactly three may stray from these ranges, so both a new stray and a corrected one change
    // the result.
    const bool inRange = entry.chapter == 18 ? letter >= 'g' && letter <= 'w' : letter >= 'a' && letter <= 'n';
    outOfRange += !inRange;
  }
  EXPECT_EQ(outOfRange, 3u);
  // The "come" group starts at the end of chapter 16 and continues here, across the chapter
  // border.
  for (int slot = 0; slot <= 7; ++slot)
    EXPECT_EQ(firstWord({17, slot, at(17, slot).word, at(17, slot).meaning}), "come") << "chapter 17 slot " << slot;
}

}  // namespace
