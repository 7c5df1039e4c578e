/*
 * Checks how the four lifetime counters travel between a game and its property list file. The
 * reading tests write a file byte by byte, open a game and compare its counters with what the file
 * should give; the round trip sets counters, saves them with the back button and reads them in a
 * second game. Opening a game both loads the file and asks a question, so the total is one above
 * the stored value unless it is read again. The last tests cover the upper limit and which button
 * saves.
 */
#include <climits>
#include <fstream>

#include "engine/files/FileUtils.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

// The four lifetime counters in file order: strTotal, strvTip, strScore, strSendChar.
struct Counters {
  // The order matters, because the rows below and countersOf fill these by position.
  int total, tip, score, sendChar;
  bool operator==(const Counters&) const = default;
};

// Maps the game's names to the file's: correctCount is saved as strScore and answerCount as
// strSendChar.
Counters countersOf(const QuilloryT& game) {
  return {game.totalCount, game.tipCount, game.correctCount, game.answerCount};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Counters; without it a failed comparison would print raw bytes.
void PrintTo(const Counters& c, std::ostream* out) {
  *out << "{" << c.total << ", " << c.tip << ", " << c.score << ", " << c.sendChar << "}";
}

std::string progressPath(const engine::HeadlessHost& host) { return host.writableDirectory() + "IniQuillory.plist"; }

// Binary mode keeps line ends as given. The temporary stream closes at the end of the statement,
// so the bytes are in the file before a game opens it.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Entries go in verbatim, without escaping, so a row can pass any element as a value.
std::string plist(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>" +
         entries + "</dict></plist>\n";
}

std::string entry(const std::string& key, const std::string& value) { return "<key>" + key + "</key>" + value; }
// Takes long long so that rows can write numbers beyond the int range, such as 4294967297.
std::string integer(long long n) { return "<integer>" + std::to_string(n) + "</integer>"; }
// For the rows at namespace scope. Inside a test body the fixture's text(int) hides this one.
std::string text(const std::string& t) { return "<string>" + t + "</string>"; }

// Total, tip and send-char hold plain integers; the score entry is the one under test.
std::string withScore(const std::string& score) {
  // The neighbours keep 10, 2 and 40, so a bad score that disturbed another counter would show.
  return plist(entry("strTotal", integer(10)) + entry("strvTip", integer(2)) + entry("strScore", score) +
               entry("strSendChar", integer(40)));
}

struct FileCase {
  const char* name;
  std::string bytes;  // empty: no file at all
  // The result of ReadIniNumber. It is true even where a key is missing or a value holds no
  // number, and false where the file is absent, is no dictionary or has only three entries.
  bool taken;
  Counters read;  // as the file gives them, before the first question counts
};

class ProgressFileReadTest : public GameTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ProgressFileReadTest, LoadsTheCountersOnceBeforeTheFirstQuestion) {
  const FileCase& c = GetParam();
  if (!c.bytes.empty()) writeFile(progressPath(host), c.bytes);
  QuilloryT* game = open(1, 1);
  // The first question has already counted: a stored 12 shows as 13 and -1 as 0. The largest int
  // stays, and adding one to it here would overflow.
  const Counters expected{c.read.total == INT_MAX ? INT_MAX : c.read.total + 1, c.read.tip, c.read.score,
                          c.read.sendChar};
  // Compared before the call below, which loads the file again and would take the total back to
  // the stored value.
  EXPECT_EQ(countersOf(*game), expected);
  EXPECT_EQ(game->ReadIniNumber(), c.taken);
}

// Text is read as optional white space, a sign and digits up to the first other character, so
// "12abc" gives 12 and "- 5" gives 0. Numbers outside the int range stop at its ends: 4294967297
// is 2^32 + 1 and would become 1 if merely cut to 32 bits. The damaged file ends after 200 bytes,
// inside its first entry.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressFileReadTest,
    ::testing::Values(
        FileCase{"NoFile", "", false, {0, 0, 0, 0}},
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
  // Set after opening, so the first question's count is overwritten and back saves exactly these
  // values.
  game->totalCount = c.total;
  game->tipCount = c.tip;
  game->correctCount = c.score;
  game->answerCount = c.sendChar;
  press("back");

  const engine::ValueMap saved = engine::FileUtils::readValueMap(progressPath(host));
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved.at("strTotal"), engine::Value(c.total));
  EXPECT_EQ(saved.at("strvTip"), engine::Value(c.tip));
  EXPECT_EQ(saved.at("strScore"), engine::Value(c.score));
  EXPECT_EQ(saved.at("strSendChar"), engine::Value(c.sendChar));

  game = open(1, 1);
  // The second game's first question has already changed the total. Clearing it and reading again
  // gives the bare stored value, which can be compared with c.
  game->totalCount = 0;
  EXPECT_TRUE(game->ReadIniNumber());
  EXPECT_EQ(countersOf(*game), c);
}

// Three rows give each counter a different value, so two swapped keys would be noticed; the row of
// equal values tests the upper limit in all four.
INSTANTIATE_TEST_SUITE_P(Values, RoundTripTest,
                         ::testing::Values(Counters{0, 7, 123456, -1}, Counters{-1, 0, 7, 123456},
                                           Counters{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, Counters{INT_MIN, -1, 0, 1}));

// Every place that counts a lifetime counter holds it at the largest int.
TEST_F(GameTest, LifetimeCountersHoldAtTheLargestInt) {
  QuilloryT* game = open(1, 1);
  game->totalCount = game->tipCount = game->correctCount = game->answerCount = INT_MAX;
  // Each step below reaches a different counter: the hint the tips, the tapped key the answers,
  // the next question the total, and the landing flower the correct ones.
  press("hint");
  host.advance(0.6);
  ASSERT_TRUE(answerRight());
  host.advance(1.6);
  EXPECT_EQ(countersOf(*game), (Counters{INT_MAX, INT_MAX, INT_MAX, INT_MAX}));
  EXPECT_EQ(text(201), "Total count:2147483647");
}

TEST_F(GameTest, OnlyBackWritesTheFile) {
  // Index 29 is the chapter's thirtieth and last word, so a single right answer brings up the
  // panel.
  open(1, 1, 29);
  ASSERT_TRUE(answerRight());  // the chapter ends
  press("再来学习一次");
  // Checked before back is pressed, so that the file found afterwards can only come from that
  // press.
  EXPECT_FALSE(engine::FileUtils::fileExists(progressPath(host)));
  press("back");
  EXPECT_TRUE(engine::FileUtils::fileExists(progressPath(host)));
}

}  // namespace
}  // namespace gametest
