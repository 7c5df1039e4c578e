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

struct IntCase {
  Value value;
  std::int64_t expected;
};

void PrintTo(const IntCase& testCase, std::ostream* out) { PrintTo(testCase.value, out); }

class ValueAsInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ValueAsInt, ConvertsWithoutThrowing) {
  EXPECT_EQ(GetParam().value.asInt(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, ValueAsInt,
    ::testing::Values(IntCase{Value(7), 7}, IntCase{Value(-1), -1},
                      IntCase{Value(Int64::min()), Int64::min()},
                      IntCase{Value(true), 1}, IntCase{Value(false), 0},
                      IntCase{Value(2.9), 2}, IntCase{Value(-2.9), -2},
                      IntCase{Value(1e300), Int64::max()}, IntCase{Value(-1e300), Int64::min()},
                      IntCase{Value(std::nan("")), 0}, IntCase{Value("12"), 12},
                      IntCase{Value(" \t42"), 42}, IntCase{Value("-3 apples"), -3},
                      IntCase{Value("+5"), 5}, IntCase{Value("+-5"), 0},
                      IntCase{Value("apples"), 0}, IntCase{Value(""), 0},
                      IntCase{Value("99999999999999999999"), Int64::max()},
                      IntCase{Value("-99999999999999999999"), Int64::min()},
                      IntCase{Value(), 0}, IntCase{Value(ValueMap{{"a", 1}}), 0},
                      IntCase{Value::date(5.0), 0}));

struct StringCase {
  Value value;
  std::string expected;
};

void PrintTo(const StringCase& testCase, std::ostream* out) { PrintTo(testCase.value, out); }

class ValueAsString : public ::testing::TestWithParam<StringCase> {};

TEST_P(ValueAsString, ConvertsWithoutThrowing) {
  EXPECT_EQ(GetParam().value.asString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, ValueAsString,
    ::testing::Values(StringCase{Value(123456), "123456"}, StringCase{Value(-1), "-1"},
                      StringCase{Value(Int64::min()), "-9223372036854775808"},
                      StringCase{Value(true), "true"}, StringCase{Value(false), "false"},
                      StringCase{Value(0.1), "0.1"}, StringCase{Value(100.0), "100"},
                      StringCase{Value(1.0 / 3), "0.3333333333333333"},
                      StringCase{Value(1e300), "1e+300"}, StringCase{Value("词 <&>"), "词 <&>"},
                      StringCase{Value(), ""}, StringCase{Value(ValueMap{{"a", 1}}), ""},
                      StringCase{Value(ValueVector{Value(1)}), ""},
                      StringCase{Value::data({'1'}), ""}, StringCase{Value::date(5.0), ""}));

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
