/*
 * Checks how a game's four lifetime counters travel between memory and IniQuillory.plist in the
 * writable directory. Small string builders assemble property lists, good or damaged, and
 * writeFile puts them in place before open, because a game loads its counters while it is being
 * created. Pressing "back" or quitting during a game writes them out, and the tests then read the
 * file through FileUtils or through a new game. Counters is the common currency: expected rows,
 * live games and saved files are all reduced to it and compared as a whole. Further tests cover
 * files that cannot be read, which the save moves aside, and saves that fail.
 */
#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// The four lifetime counters in file order: strTotal, strvTip, strScore, strSendChar.
struct Counters {
  // The order matters: the test rows and countersOf fill these by position, and as all four are
  // ints, a swap would still compile.
  int total, tip, score, sendChar;
  bool operator==(const Counters&) const = default;
};

// The file's strScore is correctCount and its strSendChar is answerCount; the other two names
// match more plainly.
Counters countersOf(const QuilloryT& game) {
  return {game.totalCount, game.tipCount, game.correctCount, game.answerCount};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counters. Without it a failed comparison would print raw bytes instead of the four numbers.
void PrintTo(const Counters& c, std::ostream* out) {
  *out << "{" << c.total << ", " << c.tip << ", " << c.score << ", " << c.sendChar << "}";
}

// Joined without a separator, so the directory string has to end with its own.
std::string progressPath(const headless::HeadlessHost& host) { return host.writableDirectory() + "IniQuillory.plist"; }

// Binary mode keeps line ends and the byte order mark exactly as given. The temporary stream
// closes at the end of the statement, so the bytes are on file before the next line opens a game.
// An existing file is replaced.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Entries go in as they are, without escaping, so they must already be XML.
std::string plist(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>" +
         entries + "</dict></plist>\n";
}

std::string entry(const std::string& key, const std::string& value) { return "<key>" + key + "</key>" + value; }
// Takes long long so that rows can hold numbers outside the int range, such as 4294967297.
std::string integer(long long n) { return "<integer>" + std::to_string(n) + "</integer>"; }
// Parameter lists at namespace scope get this function; inside a test body the fixture's member
// text(int) hides it.
std::string text(const std::string& t) { return "<string>" + t + "</string>"; }

// Total, tip and send-char hold plain integers; the score entry is the one under test.
std::string withScore(const std::string& score) {
  // These fixed values are why the rows built on this expect {10, 2, score, 40}.
  return plist(entry("strTotal", integer(10)) + entry("strvTip", integer(2)) + entry("strScore", score) +
               entry("strSendChar", integer(40)));
}

struct FileCase {
  const char* name;
  std::string bytes;  // empty: no file at all
  // The result of ReadIniNumber. True does not mean that every key was there: a file with four
  // entries but no strScore is taken too.
  bool taken;
  Counters read;  // as the file gives them, before the first question counts
};

class ProgressFileReadTest : public GameTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ProgressFileReadTest, LoadsTheCountersOnceBeforeTheFirstQuestion) {
  const FileCase& c = GetParam();
  if (!c.bytes.empty()) writeFile(progressPath(host), c.bytes);
  QuilloryT* game = open(1, 1);
  // Creating the game asks the first question, which adds one to the total: 12 in the file shows
  // as 13, and -1 as 0. A total of INT_MAX stays put, and the condition also keeps this sum from
  // overflowing.
  const Counters expected{c.read.total == INT_MAX ? INT_MAX : c.read.total + 1, c.read.tip, c.read.score,
                          c.read.sendChar};
  EXPECT_EQ(countersOf(*game), expected);
  // Must follow the comparison, since another read sets the total back to the file's value, from
  // 13 to 12 for instance. Opening a game does not write the file, so this reads the same bytes.
  EXPECT_EQ(game->ReadIniNumber(), c.taken);
}

// Text is read as a leading number: "12abc" gives 12 and "- 5" gives 0. Values beyond int stop at
// its limits; 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1 where INT_MAX is
// expected. A file needs four entries to be taken, whatever their keys. The damaged file keeps 200
// characters, which end inside the strTotal entry, with the dictionary never closed.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressFileReadTest,
    ::testing::Values(
        FileCase{"NoFile", "", false, {0, 0, 0, 0}},
        FileCase{"ByteOrderMarkBeforeTheXml",
                 "\xEF\xBB\xBF" + plist(entry("strTotal", integer(12)) + entry("strvTip", integer(3)) +
                                        entry("strScore", integer(9)) + entry("strSendChar", integer(40))),
                 true,
                 {12, 3, 9, 40}},
        FileCase{"FourIntegers",
                 plist(entry("strTotal", integer(12)) + entry("strvTip", integer(3)) + entry("strScore", integer(9)) +
                       entry("strSendChar", integer(40))),
                 true,
                 {12, 3, 9, 40}},
        FileCase{"FourDigitStrings",
                 plist(entry("strTotal", text("12")) + entry("strvTip", text("3")) + entry("strScore", text("9")) +
                       entry("strSendChar", text("40"))),
                 true,
                 {12, 3, 9, 40}},
        FileCase{"ExtraKeysIgnored",
                 plist(entry("another", integer(5)) + entry("strTotal", integer(12)) + entry("strvTip", integer(3)) +
                       entry("strScore", integer(9)) + entry("strSendChar", integer(40)) + entry("zzz", text("x"))),
                 true,
                 {12, 3, 9, 40}},
        FileCase{"ThreeEntriesAreNotRead",
                 plist(entry("strTotal", integer(12)) + entry("strvTip", integer(3)) + entry("strScore", integer(9))),
                 false,
                 {0, 0, 0, 0}},
        // Four entries without strScore: the keys present are read, so that the next save keeps them.
        FileCase{"AMissingKeyLeavesItsCounter",
                 plist(entry("strTotal", integer(12)) + entry("strvTip", integer(3)) + entry("other", integer(9)) +
                       entry("strSendChar", integer(40))),
                 true,
                 {12, 3, 0, 40}},
        FileCase{"LargestCount", withScore(integer(INT_MAX)), true, {10, 2, INT_MAX, 40}},
        FileCase{"TotalAtTheLargestStaysThere",
                 plist(entry("strTotal", integer(INT_MAX)) + entry("strvTip", integer(0)) +
                       entry("strScore", integer(0)) + entry("strSendChar", integer(0))),
                 true,
                 {INT_MAX, 0, 0, 0}},
        FileCase{"MinusOneCountsUpToZero",
                 plist(entry("strTotal", integer(-1)) + entry("strvTip", integer(0)) + entry("strScore", integer(0)) +
                       entry("strSendChar", integer(0))),
                 true,
                 {-1, 0, 0, 0}},
        FileCase{"LeadingBlank", withScore(text(" 12")), true, {10, 2, 12, 40}},
        FileCase{"LeadingWhiteSpace", withScore(text("\t\n12")), true, {10, 2, 12, 40}},
        FileCase{"PlusSign", withScore(text("+7")), true, {10, 2, 7, 40}},
        FileCase{"MinusSign", withScore(text("-7")), true, {10, 2, -7, 40}},
        FileCase{"TrailingLetters", withScore(text("12abc")), true, {10, 2, 12, 40}},
        FileCase{"SignApartFromDigits", withScore(text("- 5")), true, {10, 2, 0, 40}},
        FileCase{"EmptyText", withScore(text("")), true, {10, 2, 0, 40}},
        FileCase{"NoNumber", withScore(text("abc")), true, {10, 2, 0, 40}},
        FileCase{"IntegerAboveTheIntRange", withScore(integer(99999999999)), true, {10, 2, INT_MAX, 40}},
        FileCase{"IntegerBelowTheIntRange", withScore(integer(-99999999999)), true, {10, 2, INT_MIN, 40}},
        FileCase{"TwoToThe32PlusOneIsNotOne", withScore(integer(4294967297)), true, {10, 2, INT_MAX, 40}},
        FileCase{"TextAboveTheIntRange", withScore(text("99999999999")), true, {10, 2, INT_MAX, 40}},
        FileCase{"TextFarBelowEveryRange", withScore(text("-99999999999999999999999")), true, {10, 2, INT_MIN, 40}},
        FileCase{"Real", withScore("<real>12.7</real>"), true, {10, 2, 12, 40}},
        FileCase{"Boolean", withScore("<true/>"), true, {10, 2, 0, 40}},
        FileCase{"DamagedXml", withScore(integer(9)).substr(0, 200), false, {0, 0, 0, 0}},
        FileCase{"NotAPropertyList", "strTotal=12\nstrvTip=3\nstrScore=9\nstrSendChar=40\n", false, {0, 0, 0, 0}},
        FileCase{"AnArrayInsteadOfADictionary",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer><integer>2</integer>"
                 "<integer>3</integer><integer>4</integer></array></plist>",
                 false,
                 {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class RoundTripTest : public GameTest, public ::testing::WithParamInterface<Counters> {};

TEST_P(RoundTripTest, BackWritesTheFourCountersThatTheNextGameReads) {
  const Counters& c = GetParam();
  QuilloryT* game = open(1, 1);
  // Set after open, which has already counted its first question, so the values saved are exactly
  // the row's.
  game->totalCount = c.total;
  game->tipCount = c.tip;
  game->correctCount = c.score;
  game->answerCount = c.sendChar;
  press("back");

  const engine::ValueMap saved = engine::FileUtils::readValueMap(progressPath(host));
  // With the four lookups below, this shows that nothing but the counters is stored. It also stops
  // the test before a lookup in an empty map would throw.
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved.at("strTotal"), engine::Value(c.total));
  EXPECT_EQ(saved.at("strvTip"), engine::Value(c.tip));
  EXPECT_EQ(saved.at("strScore"), engine::Value(c.score));
  EXPECT_EQ(saved.at("strSendChar"), engine::Value(c.sendChar));

  game = open(1, 1);
  // Opening counted a question again: a saved total of -1 stands at 0 by now. ReadIniNumber has to
  // bring back the saved value by itself.
  game->totalCount = 0;
  EXPECT_TRUE(game->ReadIniNumber());
  EXPECT_EQ(countersOf(*game), c);
}

// In every row but the one of four equal values the counters differ from each other, so two keys
// swapped in writing or reading would show.
INSTANTIATE_TEST_SUITE_P(Values, RoundTripTest,
                         ::testing::Values(Counters{0, 7, 123456, -1}, Counters{-1, 0, 7, 123456},
                                           Counters{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, Counters{INT_MIN, -1, 0, 1}));

// Every place that counts a lifetime counter holds it at the largest int.
TEST_F(GameTest, LifetimeCountersHoldAtTheLargestInt) {
  QuilloryT* game = open(1, 1);
  // Set after open, so that each step below tries to count past the limit: the hint, the letter
  // sent, the next question and the flower.
  game->totalCount = game->tipCount = game->correctCount = game->answerCount = INT_MAX;
  press("hint");
  host.advance(0.6);
  ASSERT_TRUE(answerRight());
  // The correct count rises when the flower lands, not at the hit, so the test waits for the
  // flight to end.
  host.advance(1.6);
  EXPECT_EQ(countersOf(*game), (Counters{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
  EXPECT_EQ(text(201), "Total count:2147483647");
}

// Arrays within arrays, `depth` levels below the root dictionary.
std::string nested(int depth) {
  // All the opening tags come first, then as many closing ones: depth 2 gives
  // <array><array></array></array>, and depth 0 an empty string.
  std::string xml;
  for (int level = 0; level < depth; ++level) xml += "<array>";
  for (int level = 0; level < depth; ++level) xml += "</array>";
  return xml;
}

// Files that the reader does not take may hold a learner's counts: the save keeps them.
struct UnreadCase {
  const char* name;
  std::string bytes;
};

// Plain TEST_F tests use this fixture as well, for its helpers. They run without a parameter, so
// neither they nor the helpers may call GetParam.
class UnreadFileTest : public GameTest, public ::testing::WithParamInterface<UnreadCase> {
 protected:
  // Returns full paths, in whatever order the directory yields them; callers must not read age or
  // sequence into it.
  std::vector<std::string> keptCopies() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(host.writableDirectory()))
      if (file.path().filename().string().starts_with("IniQuillory.plist.unread-")) names.push_back(file.path());
    return names;
  }
  // Keeps only the log lines flagged as notices, so tests can count them whatever else is logged.
  std::vector<std::string> notices() const {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : host.logLines())
      if (line.notice) lines.push_back(line.text);
    return lines;
  }
};

TEST_P(UnreadFileTest, IsMovedAsideBeforeTheSaveReplacesIt) {
  writeFile(progressPath(host), GetParam().bytes);
  open(1, 1);
  press("back");

  const std::vector<std::string> kept = keptCopies();
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept[0], std::ios::binary);
  // Compared byte for byte, as the copy must be the learner's file itself and not a rewritten form
  // of it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), GetParam().bytes);
  EXPECT_EQ(engine::FileUtils::readValueMap(progressPath(host)).size(), 4u);
  ASSERT_EQ(notices().size(), 1u);
  // The notice has to name the copy, so that the file can be found again.
  EXPECT_NE(notices()[0].find(std::filesystem::path(kept[0]).filename().string()), std::string::npos) << notices()[0];

  // The file just written is the game's own: the next save replaces it.
  open(1, 1);
  press("back");
  EXPECT_EQ(keptCopies().size(), 1u);
}

// Each row is refused for another reason. The oversized one is a valid list followed by as many
// blanks as the whole limit allows, so only its length is wrong. In the nested one the root
// dictionary comes on top of kMaxPropertyListDepth arrays, which takes it past the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadFileTest,
    ::testing::Values(
        UnreadCase{"ThreeEntries", plist(entry("strTotal", integer(12)) + entry("strvTip", integer(3)) +
                                         entry("strScore", integer(9)))},
        UnreadCase{"Damaged", withScore(integer(9)).substr(0, 200)},
        UnreadCase{"NotAPropertyList", "strTotal=12\nstrvTip=3\nstrScore=9\nstrSendChar=40\n"},
        UnreadCase{"OverTheSizeLimit", withScore(integer(9)) + std::string(engine::kMaxPropertyListBytes, ' ')},
        UnreadCase{"NestedPastTheDepthLimit",
                   plist(entry("strTotal", integer(1)) + entry("strvTip", integer(2)) + entry("strScore", integer(3)) +
                         entry("strSendChar", nested(engine::kMaxPropertyListDepth)))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnreadFileTest, KeepsTheThreeNewestCopies) {
  for (int save = 0; save < 5; ++save) {
    // Replaces the good file that the previous round saved, so every round has something to move
    // aside. The number tells the copies apart later.
    writeFile(progressPath(host), "not a property list " + std::to_string(save));
    open(1, 1);
    press("back");
  }
  const std::vector<std::string> kept = keptCopies();
  ASSERT_EQ(kept.size(), 3u);
  std::vector<std::string> contents;
  for (const std::string& path : kept) {
    std::ifstream in(path, std::ios::binary);
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Directory order is unspecified, so the contents are sorted before the comparison. Of rounds 0
  // to 4 the last three must remain.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents,
            (std::vector<std::string>{"not a property list 2", "not a property list 3", "not a property list 4"}));
}

TEST_F(UnreadFileTest, AFailedSaveIsToldOnceAndTheGameGoesOn) {
  // A folder under the file's own name makes the save fail, as no regular file can be written
  // there.
  std::filesystem::create_directory(progressPath(host));
  for (int save = 0; save < 2; ++save) {
    open(1, 1);
    press("back");
    EXPECT_EQ(game(), nullptr) << "back returns to the main menu";
  }
  // Two saves failed, each from a new game, yet the notice appears once: the second failure is not
  // reported again.
  ASSERT_EQ(notices().size(), 1u);
  EXPECT_NE(notices()[0].find("IniQuillory.plist: a folder stands in its place"), std::string::npos) << notices()[0];
}

// Leaving the app from a game keeps its counts as "back" does; from elsewhere nothing is written.
TEST_F(GameTest, QuittingTheAppDuringAGameSavesItsCounters) {
  QuilloryT* game = open(1, 1);
  ASSERT_TRUE(answerRight());
  // A copy by value, taken before quitting, so that the comparison does not depend on the game
  // still existing.
  const Counters counts = countersOf(*game);
  host.quit();
  const engine::ValueMap saved = engine::FileUtils::readValueMap(progressPath(host));
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(
      (Counters{static_cast<int>(saved.at("strTotal").asInt()), static_cast<int>(saved.at("strvTip").asInt()),
                static_cast<int>(saved.at("strScore").asInt()), static_cast<int>(saved.at("strSendChar").asInt())}),
      counts);
}

TEST_F(GameTest, QuittingTheAppOutsideAGameWritesNothing) {
  open(1, 1);
  press("back");
  // Going back has just saved the file. It is removed so that its absence after quitting proves
  // that quitting wrote nothing.
  std::filesystem::remove(progressPath(host));
  host.quit();
  EXPECT_FALSE(std::filesystem::exists(progressPath(host)));
}

TEST_F(GameTest, OnlyBackWritesTheFile) {
  // Index 29 is the last of this chapter's 30 words, so a single right answer brings up the panel.
  open(1, 1, 29);
  ASSERT_TRUE(answerRight());  // the chapter ends
  press("再来学习一次");
  // Neither the end of the chapter nor its repeat has written the file; the press of "back" that
  // follows creates it.
  EXPECT_FALSE(engine::FileUtils::fileExists(progressPath(host)));
  press("back");
  EXPECT_TRUE(engine::FileUtils::fileExists(progressPath(host)));
}

}  // namespace
}  // namespace gametest
