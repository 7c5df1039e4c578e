/*
 * Checks that maps survive being written as XML property lists and read back, and that unusable
 * input or maps are refused. Some tests go through FileUtils and a temporary file, others call
 * parsePropertyList and writePropertyList in memory. A refused read shows up as an empty map, a
 * refused write as an empty string or false, so the lists meant to be readable hold at least one
 * entry. Limits are tested in pairs, once at the limit and once just past it.
 */
#include "engine/files/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "FilesTestSupport.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

using engine::testing::fixturePath;
using engine::testing::readBytes;
using engine::testing::TemporaryFolder;
using engine::testing::writeBytes;
using Int64 = std::numeric_limits<std::int64_t>;
using namespace std::string_literals;

// Arguments go in by position: progress(0, 7, 123456, -1) stores 123456 under strScore and -1
// under strSendChar.
ValueMap progress(int total, int tips, int score, int sent) {
  return {{"strTotal", total}, {"strvTip", tips}, {"strScore", score}, {"strSendChar", sent}};
}

// The first map is taken by value, so the caller's copy stays as it was. With a standard map's
// insert, a key present in both keeps the first map's value.
ValueMap merged(ValueMap map, const ValueMap& more) {
  map.insert(more.begin(), more.end());
  return map;
}

// Through a real file, as the game stores it.
ValueMap roundTrip(const ValueMap& map) {
  // The result is built before the folder's destructor deletes the file, so returning it is fine.
  const TemporaryFolder folder;
  const std::string path = folder.path() + "list.plist";
  // EXPECT rather than ASSERT, because googletest's fatal assertions can't be used in a function
  // that returns a value.
  EXPECT_TRUE(FileUtils::writeValueMap(map, path));
  return FileUtils::readValueMap(path);
}

class IntegerRoundTrip : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(IntegerRoundTrip, ReadsBackTheSameSignedNumber) {
  const ValueMap read = roundTrip({{"n", Value(GetParam())}});
  // Equality counts the type, so a number that came back as a string or a real fails even if it
  // prints the same.
  EXPECT_EQ(valueFor(read, "n"), Value(GetParam()));
}

// The smallest value has a magnitude of 9223372036854775808, one more than the largest, so reading
// the digits first and negating afterwards would overflow.
INSTANTIATE_TEST_SUITE_P(Integers, IntegerRoundTrip, ::testing::Values(0, 7, 123456, -1, Int64::max(), Int64::min()));

TEST(PropertyListWriter, WritesNegativeIntegersWithTheirSign) {
  // Looks at the text itself, since a round trip can't show this: -1 written as the unsigned
  // 18446744073709551615 could still turn into -1 again when read.
  EXPECT_NE(writePropertyList({{"n", -1}}).find("<integer>-1</integer>"), std::string::npos);
}

TEST(PropertyListWriter, WritesTheProgressCountersAsIntegers) {
  const ValueMap counters = progress(0, 7, 123456, -1);
  EXPECT_EQ(roundTrip(counters), counters);
}

class StringRoundTrip : public ::testing::TestWithParam<std::string> {};

// The same text serves as key and as value, so escaping is tested in both places.
TEST_P(StringRoundTrip, ReadsBackTheSameBytes) {
  const ValueMap read = roundTrip({{GetParam(), GetParam()}});
  EXPECT_EQ(valueFor(read, GetParam()), Value(GetParam()));
}

// Text that already looks escaped has to be escaped again: "&amp;" must be stored as "&amp;amp;",
// or it would come back as "&". The blanks, newline and tab catch a reader that trims or
// normalizes text.
INSTANTIATE_TEST_SUITE_P(Strings, StringRoundTrip,
                         ::testing::Values("", "1", "使用条款和隐私政策:", "<&>\"'", "]]>",
                                           "&amp; is not an entity here", "a\nb\tc", "  blanks around  "));

class RealRoundTrip : public ::testing::TestWithParam<double> {};

TEST_P(RealRoundTrip, ReadsBackTheSameNumber) {
  EXPECT_EQ(valueFor(roundTrip({{"x", GetParam()}}), "x"), Value(GetParam()));
}

// 1.0 / 3 comes back unchanged only if enough digits are written, and 5e-324 is the smallest
// positive double. The NaN case works because Value treats NaN as equal to itself, which a plain
// double comparison does not.
INSTANTIATE_TEST_SUITE_P(Reals, RealRoundTrip,
                         ::testing::Values(0.1, 1.0 / 3, -2.5e-7, 1e300, 5e-324, 123456789.125,
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(), std::nan("")));

// The array also holds an empty array and an empty dictionary, which must come back as empty
// containers of their own type. The bytes 0 and 255 show that data is not handled as text.
TEST(PropertyListRoundTrip, KeepsEveryTypeAndNesting) {
  const ValueMap map{
      {"array", ValueVector{Value(1), Value("two"), Value(ValueVector{}), Value(ValueMap{})}},
      {"bool", false},
      {"data", Value::data({0, 1, 2, 255})},
      {"date", Value::date(599627045.0)},
      {"dict", ValueMap{{"inner", ValueMap{{"deep", 2.5}}}}},
  };
  EXPECT_EQ(roundTrip(map), map);
}

// Fractions are rounded down, not towards zero: 10.75 becomes 10, but -10.25 becomes -11, where
// cutting off the fraction would give -10.
TEST(PropertyListRoundTrip, DatesKeepTheWholeSecond) {
  const ValueMap read = roundTrip({{"later", Value::date(10.75)}, {"earlier", Value::date(-10.25)}});
  EXPECT_EQ(valueFor(read, "later"), Value::date(10.0));
  EXPECT_EQ(valueFor(read, "earlier"), Value::date(-11.0));
}

struct FixtureCase {
  std::string file;
  ValueMap expected;
};

// Makes googletest print the file name instead of the whole expected map.
void PrintTo(const FixtureCase& testCase, std::ostream* out) { *out << testCase.file; }

class PlistlibFixture : public ::testing::TestWithParam<FixtureCase> {};

// The writer takes no part here, so a mistake shared by writer and reader, which a round trip
// would hide, shows up.
TEST_P(PlistlibFixture, ReadsEveryEntry) {
  EXPECT_EQ(FileUtils::readValueMap(fixturePath(GetParam().file)), GetParam().expected);
}

// digit_strings.plist expects "12" and " 42" to stay strings, as Value equality tells them from
// numbers. The date counts seconds from the start of 2001 in UTC: 6940 days of 86400 seconds plus
// 11045 seconds for 03:04:05 make 599627045.
INSTANTIATE_TEST_SUITE_P(
    Files, PlistlibFixture,
    ::testing::Values(
        FixtureCase{"integers.plist",
                    merged(progress(0, 7, 123456, -1), {{"largest", Int64::max()}, {"smallest", Int64::min()}})},
        FixtureCase{"digit_strings.plist",
                    {{"strTotal", "12"}, {"strvTip", "0"}, {"strScore", " 42"}, {"strSendChar", "-3"}}},
        FixtureCase{"reals.plist", {{"half", 0.5}, {"third", 1.0 / 3}, {"tiny", -2.5e-7}, {"huge", 1e300}}},
        FixtureCase{"booleans.plist", {{"yes", true}, {"no", false}}},
        FixtureCase{"array.plist",
                    {{"letters", ValueVector{Value("a"), Value("b"), Value(3), Value(4.5), Value(true),
                                             Value(ValueVector{Value("nested")})}}}},
        FixtureCase{"extra_keys.plist", merged(progress(1, 2, 3, 4), {{"theme", "dark"}, {"volume", 0.8}})},
        FixtureCase{"nested_dict.plist", {{"outer", ValueMap{{"inner", ValueMap{{"count", 3}}}, {"name", "词"}}}}},
        FixtureCase{"every_type.plist",
                    {{"array", ValueVector{Value(1), Value("two")}},
                     {"data", Value::data({0, 1, 2, 255})},
                     {"date", Value::date(599627045.0)},  // 2020-01-02T03:04:05Z
                     {"real", 2.25},
                     {"bool", true},
                     {"string", "<&> 中文"},
                     {"int", -42},
                     {"dict", ValueMap{{"key", "value"}}}}}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
      // Googletest allows no dots in test names, so "integers.plist" becomes "integers".
      const std::string& file = info.param.file;
      return file.substr(0, file.find('.'));
    });

struct BadInput {
  std::string name;
  std::string bytes;
};

void PrintTo(const BadInput& testCase, std::ostream* out) { *out << testCase.name; }

// The truncated inputs are cut from this text. find gives the position where a match starts, so
// searching for "</dict>" cuts just before that tag, and "5</integer>" cuts right after the
// opening <integer>.
const std::string kValid =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>strTotal</key>\n\t<integer>5</integer>\n</dict>\n</plist>\n";

class BadPropertyList : public ::testing::TestWithParam<BadInput> {};

// Each input is tried in memory and from a file, as both ways in must give an empty map.
TEST_P(BadPropertyList, ReadsAsEmptyMap) {
  EXPECT_TRUE(parsePropertyList(GetParam().bytes).empty());
  const TemporaryFolder folder;
  writeBytes(folder.path() + "bad.plist", GetParam().bytes);
  EXPECT_TRUE(FileUtils::readValueMap(folder.path() + "bad.plist").empty());
}

// The s suffix keeps the NUL bytes. Without it the text would be taken as a C string and end at
// the first NUL, turning NulInsideString into just another truncated list. The lists with an
// array, string or integer as root are well formed, but have no dictionary to return as a map.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadPropertyList,
    ::testing::Values(BadInput{"Empty", ""}, BadInput{"OnlyBlanks", " \n\t "},
                      BadInput{"TruncatedInsideDict", kValid.substr(0, kValid.find("</dict>"))},
                      BadInput{"TruncatedInsideValue", kValid.substr(0, kValid.find("5</integer>"))},
                      BadInput{"BinaryGarbage", "\x89PNG\r\n\x1a\n\0\xff\xfe\x01\x02"s},
                      BadInput{"BinaryPropertyList", readBytes(fixturePath("binary.plist"))},
                      BadInput{"ArrayRoot", "<plist><array><string>a</string></array></plist>"},
                      BadInput{"StringRoot", "<plist><string>strTotal</string></plist>"},
                      BadInput{"IntegerRoot", "<plist><integer>1</integer></plist>"},
                      BadInput{"NotAPropertyList", "<html><body>strTotal</body></html>"},
                      BadInput{"PlainText", "strTotal=5"},
                      BadInput{"NulInsideString", "<plist><dict><key>a</key><string>x\0y</string></dict></plist>"s},
                      BadInput{"KeyWithoutValue", "<plist><dict><key>a</key></dict></plist>"},
                      BadInput{"UnknownEntity", "<plist><dict><key>a</key><string>&nope;</string></dict></plist>"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

// Guards the BinaryPropertyList case: readBytes gives an empty string for a missing file, and
// empty input also reads as an empty map, so that case would pass without its fixture.
TEST(BadPropertyList, BinaryFixtureReallyIsAPropertyList) {
  EXPECT_EQ(readBytes(fixturePath("binary.plist")).substr(0, 8), "bplist00");
}

// A valid list of exactly `size` bytes: one string entry padded to fit.
std::string listOfSize(std::size_t size) {
  // The head has 35 bytes and the tail 24, so size must be at least 59; below that the unsigned
  // subtraction wraps round to a huge count. A size of 60 gives a single 'x'.
  const std::string head = "<plist><dict><key>pad</key><string>";
  const std::string tail = "</string></dict></plist>";
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

// The limit itself is still allowed and one byte more is not, both from a file and in memory.
TEST(PropertyListLimits, SizeUpToTheLimitIsRead) {
  const TemporaryFolder folder;
  writeBytes(folder.path() + "at.plist", listOfSize(kMaxPropertyListBytes));
  writeBytes(folder.path() + "over.plist", listOfSize(kMaxPropertyListBytes + 1));
  EXPECT_EQ(FileUtils::readValueMap(folder.path() + "at.plist").size(), 1u);
  EXPECT_TRUE(FileUtils::readValueMap(folder.path() + "over.plist").empty());
  EXPECT_EQ(parsePropertyList(listOfSize(kMaxPropertyListBytes)).size(), 1u);
  EXPECT_TRUE(parsePropertyList(listOfSize(kMaxPropertyListBytes + 1)).empty());
}

// `depth` dictionaries and arrays nested in turn, the root a dictionary; each level opens with
// `disguise`, text that libplist reads past without nesting.
std::string nestedList(int depth, const std::string& disguise) {
  std::string xml = "<plist>";
  // Odd levels are dictionaries, which need a key before their value; even levels are arrays.
  // Depth 2 gives <dict><key>k</key><array><integer>1</integer></array></dict>, with the disguise
  // after each opening tag.
  for (int level = 1; level <= depth; ++level) {
    xml += level % 2 == 1 ? "<dict>" + disguise + "<key>k</key>" : "<array>" + disguise;
  }
  xml += "<integer>1</integer>";
  // Counts down so that the innermost level is closed first.
  for (int level = depth; level >= 1; --level) xml += level % 2 == 1 ? "</dict>" : "</array>";
  return xml + "</plist>";
}

class PropertyListDepth : public ::testing::TestWithParam<std::string> {};

// Catches miscounts both ways: a disguise counted as extra levels would fail the first check, one
// counted as closing levels the second.
TEST_P(PropertyListDepth, NestingUpToTheLimitIsRead) {
  EXPECT_FALSE(parsePropertyList(nestedList(kMaxPropertyListDepth, GetParam())).empty());
  EXPECT_TRUE(parsePropertyList(nestedList(kMaxPropertyListDepth + 1, GetParam())).empty());
}

// Closing tags that libplist skips must not hide a level.
INSTANTIATE_TEST_SUITE_P(Disguises, PropertyListDepth,
                         ::testing::Values("", "<!-- </dict></array> -->", "<?pi </array></dict> ?>", "\n\t "));

// The starting map is level 1 and each pass wraps it once more, so the loop ends exactly at the
// limit. One further wrap must make the writer refuse.
TEST(PropertyListLimits, DeepestEntryOfTheLimitIsKept) {
  ValueMap map{{"leaf", 1}};
  for (int level = 2; level <= kMaxPropertyListDepth; ++level) map = ValueMap{{"k", map}};
  EXPECT_EQ(parsePropertyList(writePropertyList(map)), map);
  EXPECT_EQ(writePropertyList(ValueMap{{"k", map}}), "");
}

struct UnwritableCase {
  std::string name;
  ValueMap map;
};

void PrintTo(const UnwritableCase& testCase, std::ostream* out) { *out << testCase.name; }

class UnwritableMap : public ::testing::TestWithParam<UnwritableCase> {};

// Saving a refused map must leave the earlier file byte for byte as it was and no temporary file
// beside it.
TEST_P(UnwritableMap, IsRefusedAndTheEarlierFileStays) {
  EXPECT_EQ(writePropertyList(GetParam().map), "");
  const TemporaryFolder folder;
  const std::string path = folder.path() + "IniQuillory.plist";
  // Fatal, because without an earlier file the comparisons below would prove nothing.
  ASSERT_TRUE(FileUtils::writeValueMap(progress(1, 2, 3, 4), path));
  const std::string earlier = readBytes(path);
  EXPECT_FALSE(FileUtils::writeValueMap(GetParam().map, path));
  EXPECT_EQ(readBytes(path), earlier);
  EXPECT_EQ(folder.names(), std::vector<std::string>{"IniQuillory.plist"});
}

// Starts at depth 1 and wraps depth - 1 times. Under a key of the root dictionary the total is
// depth + 1, so TooDeep is exactly one level over the limit.
ValueVector nestedArrays(int depth) {
  ValueVector vector{Value(1)};
  for (int level = 1; level < depth; ++level) vector = ValueVector{Value(vector)};
  return vector;
}

// NulInString and NulInKey need the s suffix to keep their NUL, and show that keys are checked as
// well as values.
INSTANTIATE_TEST_SUITE_P(Maps, UnwritableMap,
                         ::testing::Values(UnwritableCase{"NoneValue", {{"a", Value()}}},
                                           UnwritableCase{"NulInString", {{"a", "x\0y"s}}},
                                           UnwritableCase{"NulInKey", {{"a\0b"s, 1}}},
                                           UnwritableCase{"DateBeyondLibplist", {{"a", Value::date(3e9)}}},
                                           UnwritableCase{"NaNDate", {{"a", Value::date(std::nan(""))}}},
                                           UnwritableCase{"TooDeep", {{"a", nestedArrays(kMaxPropertyListDepth)}}}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
