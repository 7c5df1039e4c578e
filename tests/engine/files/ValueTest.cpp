/*
 * Pins down how a Value converts, is looked up and is compared. Conversions don't fail: where a
 * value has no number or text to offer, asInt gives 0 and asString an empty string, so callers may
 * convert without checking the type first. A lookup that misses gives a None value, which follows
 * the same rule. Comparison is stricter and counts the type.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "FilesTestSupport.h"

namespace engine {
namespace {

using Int64 = std::numeric_limits<std::int64_t>;

struct ConversionCase {
  Value value;
  std::int64_t asInt;
  std::string asString;
};

// The overload here hides the one for Value from ordinary lookup; the inner call still finds it
// through the namespace of its argument.
void PrintTo(const ConversionCase& testCase, std::ostream* out) { PrintTo(testCase.value, out); }

class ValueConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ValueConversion, NeverThrows) {
  EXPECT_EQ(GetParam().value.asInt(), GetParam().asInt);
  EXPECT_EQ(GetParam().value.asString(), GetParam().asString);
}

// Reals are cut towards zero, so -2.9 gives -2, and values out of range stop at the nearest limit,
// as 1e300 does. Strings are read as far as they form a number: blanks, one sign, then digits, so
// "-3 apples" gives -3 but "+-5" gives 0.
INSTANTIATE_TEST_SUITE_P(
    EveryType, ValueConversion,
    ::testing::Values(ConversionCase{Value(123456), 123456, "123456"}, ConversionCase{Value(-1), -1, "-1"},
                      ConversionCase{Value(Int64::min()), Int64::min(), "-9223372036854775808"},
                      ConversionCase{Value(true), 1, "true"}, ConversionCase{Value(false), 0, "false"},
                      ConversionCase{Value(2.9), 2, "2.9"}, ConversionCase{Value(-2.9), -2, "-2.9"},
                      ConversionCase{Value(0.1), 0, "0.1"}, ConversionCase{Value(100.0), 100, "100"},
                      ConversionCase{Value(1.0 / 3), 0, "0.3333333333333333"},
                      ConversionCase{Value(1e300), Int64::max(), "1e+300"},
                      ConversionCase{Value(-1e300), Int64::min(), "-1e+300"},
                      ConversionCase{Value(std::nan("")), 0, "nan"}, ConversionCase{Value("12"), 12, "12"},
                      ConversionCase{Value(" \t42"), 42, " \t42"}, ConversionCase{Value("-3 apples"), -3, "-3 apples"},
                      ConversionCase{Value("+5"), 5, "+5"}, ConversionCase{Value("+-5"), 0, "+-5"},
                      ConversionCase{Value("apples"), 0, "apples"}, ConversionCase{Value("词 <&>"), 0, "词 <&>"},
                      ConversionCase{Value(""), 0, ""},
                      ConversionCase{Value("99999999999999999999"), Int64::max(), "99999999999999999999"},
                      ConversionCase{Value("-99999999999999999999"), Int64::min(), "-99999999999999999999"},
                      ConversionCase{Value(), 0, ""}, ConversionCase{Value(ValueMap{{"a", 1}}), 0, ""},
                      ConversionCase{Value(ValueVector{Value(1)}), 0, ""}, ConversionCase{Value::data({'1'}), 0, ""},
                      ConversionCase{Value::date(5.0), 0, ""}));

// A missing counter reads as 0, so telling it from a stored 0 takes a look at type().
TEST(ValueLookup, MissingKeyYieldsNone) {
  const ValueMap map{{"strTotal", 3}};
  EXPECT_EQ(valueFor(map, "strTotal"), Value(3));
  EXPECT_EQ(valueFor(map, "strvTip").type(), Value::Type::None);
  EXPECT_EQ(valueFor(map, "strvTip").asInt(), 0);
  EXPECT_EQ(valueFor(map, "strvTip").asString(), "");
}

TEST(ValueLookup, NonMapReadsAsEmptyMap) {
  EXPECT_TRUE(Value("a map?").asMap().empty());
  EXPECT_TRUE(Value().asMap().empty());
}

// The round-trip tests rely on both rules: the type check exposes a value that changed type, and
// NaN equal to itself lets a NaN entry be compared at all.
TEST(ValueEquality, TypeCountsAndNaNEqualsItself) {
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(1), Value(true));
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_NE(Value(5.0), Value::date(5.0));
  EXPECT_EQ(Value(std::nan("")), Value(std::nan("")));
  EXPECT_EQ(Value(ValueMap{{"a", ValueVector{Value(1)}}}), Value(ValueMap{{"a", ValueVector{Value(1)}}}));
  EXPECT_NE(Value(ValueMap{{"a", 1}}), Value(ValueMap{{"a", 2}}));
}

}  // namespace
}  // namespace engine
