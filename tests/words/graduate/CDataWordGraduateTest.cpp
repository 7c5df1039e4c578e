// The college and graduate bank against what its content is known by: the word list
// behind the chapters (recovered from the slots by undoing the laying of each group of
// four), the table of chapters, the headwords that straddle a cut, chapter 33's repeats,
// the quoted entries, and the form of every headword and meaning.

#include "tests/words/BankChecks.h"

#include "words/graduate/CDataWordGraduate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using namespace bankchecks;

constexpr int chapters = 33;
// Fifty groups of four fill slots 0 to 199 and slot 200 is left over. The laying rule sends entry
// 5 to slot 4 + 3 - 1 = 6; for entry 200 it would give 203, past the row, hence its exception.
// Applying the rule twice leads back to the start.
constexpr int slots = 201;
// A multiple of four, so the run ends with a whole group and covers exactly slots 0 to 159. The
// other 41 slots hold repeats and stay out of the word list.
constexpr int lastChapterRun = 160;  // chapter 33's own entries; its other slots repeat

static_assert(std::extent_v<decltype(CDataWordGraduate::wordTable), 0> == chapters + 1);
static_assert(std::extent_v<decltype(CDataWordGraduate::wordTable), 1> == slots);

// Slot of entry `index` of a chapter's run: each group of four lies reversed, slot 200 alone.
constexpr int slotOf(int index) { return index == slots - 1 ? index : index / 4 * 4 + 3 - index % 4; }

// Chapters whose first group of four may keep its entries in another order.
bool firstGroupFree(int chapter) { return chapter == 1 || chapter == 2 || chapter == 4 || chapter == 5; }

// Bounds the reading of a chapter's run. Summed over the chapters it gives 32 * 201 + 160 = 6592
// entries.
int runLength(int chapter) { return chapter == chapters ? lastChapterRun : slots; }

// One entry of the restored list, with the slot it was read from so that a failure can be traced
// to the table. The texts are views into the bank.
struct ListEntry {
  int chapter;
  int slot;
  std::string_view word;
  std::string_view meaning;
};

// The bank's word list, chapter after chapter, each run read back through the laying rule.
// A free first group is read in headword order.
std::vector<ListEntry> wordList(const CDataWordGraduate& bank) {
  std::vector<ListEntry> list;
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    // Kept as an index, not an iterator, because the pushes below may reallocate the list.
    const auto runStart = list.size();
    for (int index = 0; index < runLength(chapter); ++index) {
      const auto& record = bank.wordTable[chapter][slotOf(index)];
      list.push_back({chapter, slotOf(index), record.word, record.meaning});
    }
    if (firstGroupFree(chapter)) {
      const auto group = list.begin() + static_cast<std::ptrdiff_t>(runStart);
      // Sorts just the four entries of the first group. The sort is stable, so entries of one
      // headword keep the order in which they were read.
      std::stable_sort(group, group + 4, [](const auto& a, const auto& b) { return a.word < b.word; });
    }
  }
  return list;
}

// Gives the tests two readings of one bank: entries in storage order with the repeats of chapter
// 33, and list in restored order without them. Checks of form use the first, checks of order and
// of senses the second.
class CDataWordGraduateContent : public ::testing::Test {
 protected:
  // Has to come first among the members, since both lists are built from it and hold views into
  // its texts.
  const std::unique_ptr<CDataWordGraduate> bank = std::make_unique<CDataWordGraduate>();
  const std::vector<StoredEntry> entries = storedEntries(*bank);
  const std::vector<ListEntry> list = wordList(*bank);

  // Picks one chapter's part of the list in list order, so front is the chapter's first entry and
  // back its last. For chapter 33 that is entry 159, not a repeat.
  std::vector<ListEntry> run(int chapter) const {
    std::vector<ListEntry> own;
    std::copy_if(list.begin(), list.end(), std::back_inserter(own),
                 [chapter](const auto& entry) { return entry.chapter == chapter; });
    return own;
  }
};

TEST_F(CDataWordGraduateContent, FillsEverySlotOfEveryChapterAndLeavesRowZeroEmpty) {
  EXPECT_EQ(bank->chapterCount, chapters);
  EXPECT_EQ(bank->wordsPerChapter, slots);
  // 33 * 201 = 6633. storedEntries skips empty words, so this total alone shows whether one is
  // missing; the loop below then tells where.
  EXPECT_EQ(entries.size(), std::size_t{chapters * slots});
  for (int chapter = 1; chapter <= chapters; ++chapter)
    for (int slot = 0; slot < slots; ++slot) {
      SCOPED_TRACE(testing::Message() << "chapter " << chapter << " slot " << slot);
      EXPECT_FALSE(bank->wordTable[chapter][slot].word.empty());
      EXPECT_FALSE(bank->wordTable[chapter][slot].meaning.empty());
    }
  for (const auto& record : bank->wordTable[0]) {
    EXPECT_TRUE(record.word.empty());
    EXPECT_TRUE(record.meaning.empty());
  }
}

// What a chapter's run must begin with, and whether the cut between two chapters falls inside that
// headword's entries.
struct ChapterStart {
  int chapter;
  std::string_view headword;
  bool straddles;  // the headword's entries begin at the end of the chapter before
};

constexpr ChapterStart chapterStarts[] = {
    {1, "a", false},           {2, "angel", false},          {3, "barbecue", false},   {4, "brother", false},
    {5, "christ", false},      {6, "conflict", false},       {7, "cyberspace", false}, {8, "discreet", false},
    {9, "emergency", false},   {10, "fabric", false},        {11, "forward", false},   {12, "growth", false},
    {13, "hurt", false},       {14, "intricate", false},     {15, "level", true},      {16, "masculine", false},
    {17, "mount", false},      {18, "occurrence", false},    {19, "pan", false},       {20, "pink", false},
    {21, "president", false},  {22, "questionnaire", false}, {23, "release", false},   {24, "romance", false},
    {25, "seize", true},       {26, "sir", false},           {27, "spectacle", false}, {28, "strenuous", true},
    {29, "sympathetic", true}, {30, "through", false},       {31, "troop", true},      {32, "venture", true},
    {33, "which", true},
};

TEST_F(CDataWordGraduateContent, BeginsEachChapterWithItsHeadwordAndSplitsOnlyTheStraddlingOnes) {
  for (const auto& start : chapterStarts) {
    SCOPED_TRACE(testing::Message() << "chapter " << start.chapter << " \"" << start.headword << '"');
    const auto own = run(start.chapter);
    EXPECT_EQ(own.front().word, start.headword);
    // In a free first group the run's front is merely the smallest of four headwords, so its slot
    // is not fixed. Elsewhere the laying rule puts entry 0 into slot 3.
    if (!firstGroupFree(start.chapter)) {
      EXPECT_EQ(bank->wordTable[start.chapter][3].word, start.headword) << "slot 3 holds the first entry";
    }
    // Chapter 1 has no chapter before it to compare with.
    if (start.chapter > 1) {
      const auto before = run(start.chapter - 1);
      // Works in both directions: "level" must also end chapter 14, while "angel" must not end
      // chapter 1. A cut that shifts by a few entries is noticed either way.
      EXPECT_EQ(before.back().word == start.headword, start.straddles)
          << "last entry of the chapter before: \"" << before.back().word << '"';
    }
  }
}

TEST_F(CDataWordGraduateContent, LaysEachGroupOfFourReversed) {
  struct Placed {
    int chapter;
    int slot;
    std::string_view word;
  };
  // Checks the table directly, without slotOf, so that a mistake in the rule cannot hide itself.
  // Entries 4 to 7 of chapter 1 are abide, ability, able and abnormal, and they lie in slots 7, 6,
  // 5 and 4.
  const Placed placed[] = {
      {1, 4, "abnormal"}, {1, 5, "able"}, {1, 6, "ability"}, {1, 7, "abide"}, {7, 3, "cyberspace"}, {7, 0, "daily"},
  };
  for (const auto& one : placed) {
    EXPECT_EQ(bank->wordTable[one.chapter][one.slot].word, one.word)
        << "chapter " << one.chapter << " slot " << one.slot;
  }
  // Read back through the rule, the runs are in headword order; read slot by slot they are not.
  const auto& chapter7 = bank->wordTable[7];
  // Slot 0 holds "daily" and slot 3 "cyberspace", so reading by slot number runs backwards within
  // the group.
  EXPECT_GT(chapter7[0].word, chapter7[3].word);
}

TEST_F(CDataWordGraduateContent, CompletesChapter33WithRepeatsOfChapters32And31) {
  for (int slot = lastChapterRun; slot < slots; ++slot) {
    // A repeat keeps its slot number: slots 160 to 183 equal those of chapter 32, and slots 184 to
    // 200 those of chapter 31.
    const int source = slot <= 183 ? 32 : 31;
    SCOPED_TRACE(testing::Message() << "chapter 33 slot " << slot << " against chapter " << source);
    EXPECT_EQ(bank->wordTable[33][slot].word, bank->wordTable[source][slot].word);
    EXPECT_EQ(bank->wordTable[33][slot].meaning, bank->wordTable[source][slot].meaning);
  }
  EXPECT_EQ(bank->wordTable[33][200].meaning, bank->wordTable[31][200].meaning);
}

// Entries standing away from their alphabetical place, each right behind another headword's.
struct OutOfPlace {
  std::string_view word;
  std::string_view after;
  std::string_view before;  // empty: any headword may follow
};
// The neighbours are pinned as well, so these entries are exempt from alphabetical order but not
// free to wander.
constexpr OutOfPlace outOfPlace[] = {
    {"airplane", "aeroplane", ""},
    {"television", "tutor", "twelve"},
};

bool isOutOfPlace(std::string_view word) {
  return std::any_of(std::begin(outOfPlace), std::end(outOfPlace), [word](const auto& o) { return o.word == word; });
}

// Walks the list once, comparing each headword with the last one that was in its place, then
// checks the displaced headwords against their pinned neighbours.
TEST_F(CDataWordGraduateContent, OrdersTheListByHeadwordWithEachHeadwordTogether) {
  ASSERT_EQ(list.size(), std::size_t{6592});
  // Empty at first, which sorts before any headword, so the first comparison passes.
  std::string_view previous;
  std::set<std::string_view> finished;
  for (const auto& entry : list) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << '"');
    if (entry.word != previous) {
      // A headword is entered when the walk reaches it from a different one. If insert finds it
      // there already, its entries were interrupted by others.
      EXPECT_TRUE(finished.insert(entry.word).second) << "the headword's entries stand apart";
    }
    if (!isOutOfPlace(entry.word)) {
      if (!isOutOfPlace(previous)) {
        // Equality is allowed because a headword with several senses has several entries in a row.
        EXPECT_LE(previous, entry.word);
      }
      // A displaced word is never remembered here. After "tutor" and "television", "twelve" is
      // therefore compared with "tutor" and passes.
      previous = entry.word;
    }
  }
  for (const auto& moved : outOfPlace) {
    SCOPED_TRACE(moved.word);
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.word == moved.word; });
    ASSERT_NE(at, list.end());
    // There must be an entry in front before std::prev may step back to it.
    ASSERT_NE(at, list.begin());
    EXPECT_EQ(std::prev(at)->word, moved.after);
    // Steps over the entries of the displaced headword itself to reach the next different one.
    const auto next = std::find_if(at, list.end(), [&](const auto& e) { return e.word != moved.word; });
    ASSERT_NE(next, list.end());
    if (!moved.before.empty()) {
      EXPECT_EQ(next->word, moved.before);
    }
  }
}

// Gathers the meanings under their headword in list order, duplicates included, so that a repeated
// meaning can still be counted. Keys and values are views, valid as long as the bank.
std::map<std::string_view, std::vector<std::string_view>> meaningsByHeadword(const std::vector<ListEntry>& list) {
  std::map<std::string_view, std::vector<std::string_view>> byWord;
  for (const auto& entry : list) byWord[entry.word].push_back(entry.meaning);
  return byWord;
}

TEST_F(CDataWordGraduateContent, GivesEachSenseOfAHeadwordItsOwnEntry) {
  // Built from the list and not from the stored entries: the repeats in chapter 33 would otherwise
  // look like doubled meanings.
  const auto byWord = meaningsByHeadword(list);
  std::size_t most = 0;
  for (const auto& [word, meanings] : byWord) {
    most = std::max(most, meanings.size());
    // A set drops duplicates, so a smaller size than the vector's means that two entries share a
    // meaning.
    const std::set<std::string_view> distinct(meanings.begin(), meanings.end());
    EXPECT_EQ(distinct.size(), meanings.size()) << '"' << word << "\" has the same meaning twice";
  }
  EXPECT_EQ(most, std::size_t{4});
  // Shows that the maximum of four is really reached, and by which headword.
  EXPECT_EQ(byWord.at("watch").size(), std::size_t{4});
  // The game asks such a headword once for each sense, in neighbouring slots.
  EXPECT_GT(consecutiveRepeats(entries), std::size_t{0});
}

struct QuotedEntry {
  std::string_view word;
  std::string_view meaning;
};

constexpr QuotedEntry quotedEntries[] = {
    {"a", "[ei]一;每一"},
    {"abandon", "[ə'bændən]离弃;丢弃"},
    {"aboard", "[ə'bɔ:d]在船(飞机、车)上;上船"},
    {"according", " to[ə'kɔ:diŋ tu]据/照…(所说、所写)"},
    {"air", "-conditioning空调设备"},
    {"april", "四月"},
    {"christ", "基督，耶稣"},
    {"christmas", "圣诞节"},
    {"colony", "['kɔləni].殖民地;侨民;群体"},
    {"dance", "[dɑ:ns, dæns]舞会;跳舞;跳动"},
    {"lower", "a.较低的,下级的,下游的"},
    {"lower", "v.降下,放低"},
    {"may", "[mei]五月"},
    {"may", "[mei]可能;被允许;祝愿"},
    {"offset", "['ɔfset]抵消,补偿"},
    {"offset", "[,ɔf'set]分支,补偿"},
    {"pop", "[pɔp]v.突然出现"},
    {"pop", "[pɔp]n.(发出)砰的一声"},
    {"pop", "[pɔp]a.流行的"},
    {"rectangle", "['rek,tæŋɡl][数]矩形,长方形"},
    {"southwest", "[,sauθ'west]西南(的),西南部(的)"},
    {"weigh", "[wei]称…重量,称;重达"},
};

TEST_F(CDataWordGraduateContent, HoldsTheQuotedEntries) {
  const auto byWord = meaningsByHeadword(list);
  for (const auto& quoted : quotedEntries) {
    SCOPED_TRACE(testing::Message() << '"' << quoted.word << "\" \"" << quoted.meaning << '"');
    // Stops the test on a missing headword, because at would throw for it on the next line.
    ASSERT_TRUE(byWord.contains(quoted.word));
    const auto& meanings = byWord.at(quoted.word);
    // The quoted meaning has to be among the headword's meanings, not the only one: "pop" is
    // quoted three times, once for each part of speech.
    EXPECT_NE(std::find(meanings.begin(), meanings.end(), quoted.meaning), meanings.end());
  }
  for (const std::string_view name : {"tuesday", "april", "christmas", "marxist"})
    EXPECT_TRUE(byWord.contains(name)) << name;
}

// A compound whose first word is the headword while the remainder opens the meaning: "air" with
// "-conditioning空调设备".
struct Compound {
  std::string_view word;
  std::string_view rest;
};
constexpr Compound compounds[] = {
    {"according", " to"}, {"air", "-conditioning"}, {"grown", "-up"},   {"ice", "-cream"},
    {"living", "-room"},  {"passer", "-by"},        {"well", "-known"},
};

// The length test protects the look at the second byte. A letter has to follow the hyphen or
// blank, so a blank in front of Chinese text does not count.
bool opensWithCompoundRest(std::string_view meaning) {
  return meaning.size() > 1 && (meaning[0] == '-' || meaning[0] == ' ') && meaning[1] >= 'a' && meaning[1] <= 'z';
}

// Finds the compounds by their form and compares them with the table by position, so the table has
// to follow the order of the list.
TEST_F(CDataWordGraduateContent, HoldsExactlyTheSevenCompounds) {
  std::vector<ListEntry> found;
  std::copy_if(list.begin(), list.end(), std::back_inserter(found),
               [](const auto& entry) { return opensWithCompoundRest(entry.meaning); });
  // Ends the test on a wrong number, which keeps the index into both sequences within range.
  ASSERT_EQ(found.size(), std::size(compounds));
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].word, compounds[i].word);
    const auto rest = found[i].meaning.substr(0, compounds[i].rest.size());
    EXPECT_EQ(rest, compounds[i].rest) << '"' << found[i].meaning << '"';
    const auto after = found[i].meaning.substr(compounds[i].rest.size());
    // Makes sure the pinned remainder is complete: a pinned "-con" would match the start of
    // "-conditioning", but the letter after it would fail here.
    EXPECT_FALSE(after.empty() || (after[0] >= 'a' && after[0] <= 'z')) << "the rest of the compound is longer";
  }
}

// One meaning taken apart: [tab] [compound rest] ([transcription] [subject label or "."] [tab])
// [part of speech] gloss [blank or tab].
struct MeaningParts {
  // The parts are held as code points, so one Chinese character or IPA letter is one element and
  // can be tested by itself.
  std::u32string compoundRest;
  bool hasTranscription = false;
  std::u32string transcription;
  std::u32string gloss;
  std::string fault;  // empty when the meaning has one of the bank's forms
};

bool isHan(char32_t c) { return c >= U'\u4e00' && c <= U'\u9fff'; }

bool isLower(char32_t c) { return c >= U'a' && c <= U'z'; }

// ASCII letters and marks and the IPA letters of the bank's transcriptions.
constexpr std::u32string_view transcriptionLetters = U"',: æðŋɑɔəɡʃʌʒθε";
// Each label ends in its only full stop, so none is the beginning of another, and the order of the
// table does not matter: "a." cannot match "adj.".
constexpr std::u32string_view partOfSpeechLabels[] = {U"n.",   U"v.",    U"vt.",   U"vi.",   U"a.",   U"adj.", U"ad.",
                                                      U"adv.", U"prep.", U"conj.", U"pron.", U"num.", U"int.", U"art."};
// These split a gloss into senses. The mark "、" is not among them, so a list joined by it stays
// one sense.
constexpr std::u32string_view senseSeparators = U";,；，\t";
constexpr std::u32string_view senseMarks = U"()…、/";

// Returns an empty string when the text is well formed, otherwise the first fault found. Letters
// are checked first, then each pronunciation separated by a comma and a blank.
std::string checkTranscription(std::u32string_view text) {
  if (text.empty()) return "an empty transcription";
  for (const char32_t c : text)
    if (!isLower(c) && transcriptionLetters.find(c) == std::u32string_view::npos)
      return "a letter or mark that transcriptions do not use";
  std::size_t start = 0;
  while (true) {
    // A comma splits only with a blank behind it: "dɑ:ns, dæns" is two pronunciations, while
    // "'rek,tæŋɡl" stays one with the comma as a mark inside it.
    const auto end = text.find(U", ", start);
    const auto part = text.substr(start, end == std::u32string_view::npos ? end : end - start);
    // The empty test leads, so front and back are not called on an empty part. With two blanks
    // after the comma the next part begins with a blank and is refused.
    if (part.empty() || part.front() == U' ' || part.back() == U' ' || part.find(U"  ") != part.npos ||
        part.find_first_not_of(U"',: ") == std::u32string_view::npos)
      return "a pronunciation that is empty or blank at an end";
    if (end == std::u32string_view::npos) return {};
    start = end + 2;
  }
}

// Splits the gloss at the separators and returns the first fault, or an empty string. A sense
// needs a Chinese character and round brackets that close within it.
std::string checkGloss(std::u32string_view text) {
  if (text.empty()) return "no gloss";
  std::size_t start = 0;
  // The limit includes the size itself, so a separator at the very end yields one more, empty
  // sense. "一;" is read as "一" and "", and the second fails for having no Chinese.
  while (start <= text.size()) {
    auto end = text.find_first_of(senseSeparators, start);
    if (end == std::u32string_view::npos) end = text.size();
    const auto sense = text.substr(start, end - start);
    // Starts anew for each sense, so a bracket pair may not enclose a separator. "在船(飞机、车)上"
    // passes, because "、" does not split.
    int depth = 0;
    for (const char32_t c : sense) {
      if (!isHan(c) && senseMarks.find(c) == std::u32string_view::npos) return "a character that glosses do not use";
      depth += c == U'(' ? 1 : c == U')' ? -1 : 0;
      if (depth < 0) return "a round bracket closed before it opens";
    }
    if (depth != 0) return "a round bracket left open";
    // none_of is true for an empty sense too, which is how doubled separators such as "一;;每一" are
    // caught.
    if (std::none_of(sense.begin(), sense.end(), isHan)) return "a sense without Chinese";
    start = end + 1;
  }
  return {};
}

// Consumes the meaning from the left, one optional part after another, and leaves the remainder to
// checkGloss. The order of the steps is the order of the parts, and the first fault ends the
// reading with the later parts left empty.
MeaningParts takeApart(std::string_view meaning) {
  MeaningParts parts;
  std::u32string text = codePoints(meaning);
  if (text.starts_with(U'\t')) text.erase(0, 1);
  // Removes one character at most. A second blank would reach checkGloss as a character it does
  // not know, a second tab as an empty sense.
  if (text.ends_with(U' ') || text.ends_with(U'\t')) text.pop_back();
  // A view into text, so text must not change from here on; the results are copied out of it.
  std::u32string_view rest = text;

  if (opensWithCompoundRest(meaning)) {
    // The search begins behind the hyphen or blank, which is not a letter and would end it at
    // once. For " to[ə'kɔ:diŋ tu]" the part is " to" and the remainder starts at the bracket.
    const auto end = std::find_if(rest.begin() + 1, rest.end(), [](char32_t c) { return !isLower(c); });
    parts.compoundRest = std::u32string(rest.begin(), end);
    rest.remove_prefix(parts.compoundRest.size());
  }
  if (rest.starts_with(U'[')) {
    const auto close = rest.find(U']');
    if (close == std::u32string_view::npos) {
      parts.fault = "a \"[\" left open";
      return parts;
    }
    parts.hasTranscription = true;
    parts.transcription = rest.substr(1, close - 1);
    rest.remove_prefix(close + 1);
    // A second bracket directly behind the first is a subject label such as "[数]". A closing
    // bracket at position 1 would mean an empty label, which the all_of test alone would accept.
    if (rest.starts_with(U'[')) {
      const auto labelEnd = rest.find(U']');
      if (labelEnd == std::u32string_view::npos || labelEnd == 1 ||
          !std::all_of(rest.begin() + 1, rest.begin() + static_cast<std::ptrdiff_t>(labelEnd), isHan)) {
        parts.fault = "a subject label that is not Chinese in square brackets";
        return parts;
      }
      rest.remove_prefix(labelEnd + 1);
    } else if (rest.starts_with(U'.')) {
      rest.remove_prefix(1);
    }
    // Dropped here because a tab also separates senses: left in place, "[ei]\t一" would begin with
    // an empty sense.
    if (rest.starts_with(U'\t')) rest.remove_prefix(1);
    parts.fault = checkTranscription(parts.transcription);
    if (!parts.fault.empty()) return parts;
  }
  // A Latin letter at this point has to open a label. "[pɔp]n.(发出)砰的一声" loses its "n.", while
  // "noun." matches no label and is a fault.
  if (!rest.empty() && isLower(rest.front())) {
    const auto label = std::find_if(std::begin(partOfSpeechLabels), std::end(partOfSpeechLabels),
                                    [rest](std::u32string_view l) { return rest.starts_with(l); });
    if (label == std::end(partOfSpeechLabels)) {
      parts.fault = "Latin letters that are not a part-of-speech label";
      return parts;
    }
    rest.remove_prefix(label->size());
  }
  parts.gloss = rest;
  // Whatever no step has consumed ends up here, so stray text is refused: in "[ei] 一" the blank is
  // not a character of glosses.
  parts.fault = checkGloss(rest);
  return parts;
}

// Goes through the stored entries, so the repeats in chapter 33 are read as well. While checking
// each meaning it notes per headword whether a transcription was present, and compares those notes
// at the end.
TEST_F(CDataWordGraduateContent, WritesEveryEntryInTheBankForms) {
  std::map<std::string_view, std::set<bool>> transcribed;  // per headword, over its non-compound entries
  for (const auto& entry : entries) {
    SCOPED_TRACE(testing::Message() << "chapter " << entry.chapter << " slot " << entry.slot << " \"" << entry.word
                                    << "\" \"" << entry.meaning << '"');
    EXPECT_TRUE(lettersAToZ(entry.word));
    const auto parts = takeApart(entry.meaning);
    EXPECT_EQ(parts.fault, "");
    // takeApart would refuse these marks too; looking for them separately names the cause in the
    // failure.
    for (const char32_t mark : {U'\u02c8', U'\u02cc', U'\u02d0'})
      EXPECT_EQ(codePoints(entry.meaning).find(mark), std::u32string::npos) << "an IPA stress or length mark";
    // Compounds are left out, since a transcription there belongs to the whole compound and not to
    // the headword.
    if (parts.compoundRest.empty()) transcribed[entry.word].insert(parts.hasTranscription);
  }
  for (const auto& [word, forms] : transcribed)
    EXPECT_EQ(forms.size(), std::size_t{1}) << '"' << word << "\": some entries with a transcription, some without";
}

struct FormCase {
  std::string_view meaning;
  bool valid;
};

// The reading of forms itself, on the forms the bank allows and on near misses.
TEST(GraduateMeaningForms, TellsTheBankFormsFromNearMisses) {
  // The near misses differ from a valid form in one respect each, such as an unclosed bracket, a
  // missing gloss, a doubled blank or separator, or an unknown label. They show that takeApart can
  // fail, without which the check over the bank would prove little.
  const FormCase cases[] = {
      {"[ə'bændən]离弃;丢弃", true},
      {"[dɑ:ns, dæns]舞会;跳舞;跳动", true},
      {"['rek,tæŋɡl][数]矩形,长方形", true},
      {"['kɔləni].殖民地;侨民;群体", true},
      {"[pɔp]n.(发出)砰的一声", true},
      {"a.较低的,下级的,下游的", true},
      {"基督，耶稣", true},
      {" to[ə'kɔ:diŋ tu]据/照…(所说、所写)", true},
      {"\t[ei]一;每一", true},
      {"[ei]\t一\t每一 ", true},
      {"[ə'bændən 离弃", false},
      {"[əˈbændən]离弃", false},
      {"[ə'bænd:ən]", false},
      {"[dɑ:ns,  dæns]舞会", false},
      {"[ei] 一", false},
      {"[ei]一;;每一", false},
      {"[ə'bɔ:d]在船(飞机、车上", false},
      {"[ei]one", false},
      {"[x]noun.名词", false},
  };
  for (const auto& one : cases) {
    const auto parts = takeApart(one.meaning);
    // The fault text is printed with the meaning, so a valid form that is refused shows the rule
    // that refused it.
    EXPECT_EQ(parts.fault.empty(), one.valid) << '"' << one.meaning << "\": " << parts.fault;
  }
}

// Names that are judged together, and how many of them at least must have no transcription in any
// of their entries.
struct NameGroup {
  std::vector<std::string_view> names;
  std::size_t leastGlossAlone;
};

TEST_F(CDataWordGraduateContent, GivesMostDaysAndMonthsAndTheFestivalsAGlossAlone) {
  const auto byWord = meaningsByHeadword(list);
  const NameGroup groups[] = {
      {{"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "january", "february", "march",
        "april", "may", "june", "july", "august", "september", "october", "november", "december"},
       10},
      {{"christmas", "easter"}, 2},
  };
  for (const auto& group : groups) {
    std::size_t glossAlone = 0;
    for (const auto name : group.names) {
      ASSERT_TRUE(byWord.contains(name)) << name;
      const auto& meanings = byWord.at(name);
      // Adds one when none of the name's entries has a "[". "may" is quoted with "[mei]" and so
      // adds nothing; the limit of 10 among 19 days and months leaves room for such names, while
      // both festivals are required.
      glossAlone += std::none_of(meanings.begin(), meanings.end(),
                                 [](std::string_view m) { return m.find('[') != std::string_view::npos; });
    }
    EXPECT_GE(glossAlone, group.leastGlossAlone) << group.names.front() << " and the others of its group";
  }
}

}  // namespace
