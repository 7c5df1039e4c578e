/*
 * Stores one property-list value in a std::variant and reads it back without throwing on a type
 * mismatch. The constructors and the data() and date() factories choose the alternative; type()
 * turns its index into a Type, which asInt(), asString() and the comparison switch on. Those two
 * readers convert between scalar types, while the others accept only their own type.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using IntLimits = std::numeric_limits<std::int64_t>;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::int64_t clampedInt(double number) {
  if (std::isnan(number)) return 0;
  // 2^63 is exact as a double; everything below it in magnitude converts without overflow.
  constexpr double limit = 9223372036854775808.0;
  // 2^63 is one more than the largest int64, so the limit itself is clamped too; casting it would
  // be undefined.
  if (number >= limit) return IntLimits::max();
  if (number <= -limit) return IntLimits::min();
  return static_cast<std::int64_t>(number);
}

// The integer that a text begins with, as atoi reads it but clamped instead of overflowing.
std::int64_t leadingInt(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && isBlank(*begin)) ++begin;
  // from_chars takes a minus but no plus, so a plus is skipped, and only before a digit: +7 gives
  // 7, while +-7 gives 0.
  if (end - begin >= 2 && *begin == '+' && isDigit(begin[1])) ++begin;
  std::int64_t number = 0;
  const auto [stop, error] = std::from_chars(begin, end, number);
  if (error == std::errc::result_out_of_range) {
    return *begin == '-' ? IntLimits::min() : IntLimits::max();
  }
  // Text after the digits is ignored, so 12ab gives 12; a text without leading digits is an error
  // and gives 0.
  return error == std::errc() ? number : 0;
}

template <typename Number>
std::string shortestText(Number number) {
  // 64 characters hold the longest result, 20 for an int64 and 24 for a double, so the call can't
  // run out of room.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
}

bool sameNumber(double left, double right) { return left == right || (std::isnan(left) && std::isnan(right)); }

}  // namespace

Value::Value(int number) : storage_(std::int64_t{number}) {}
Value::Value(long number) : storage_(std::int64_t{number}) {}
Value::Value(long long number) : storage_(std::int64_t{number}) {}
Value::Value(double number) : storage_(number) {}
Value::Value(bool flag) : storage_(flag) {}
Value::Value(std::string text) : storage_(std::move(text)) {}
// The text must not be null. Without this overload a string literal would convert to bool.
Value::Value(const char* text) : storage_(std::string(text)) {}
Value::Value(ValueMap map) : storage_(std::move(map)) {}
Value::Value(ValueVector vector) : storage_(std::move(vector)) {}
Value::Value(Storage storage) : storage_(std::move(storage)) {}

Value Value::data(std::vector<unsigned char> bytes) { return Value(Storage(Data{std::move(bytes)})); }

Value Value::date(double secondsSinceReference) { return Value(Storage(Date{secondsSinceReference})); }

// The alternatives of Storage stand in the order of Type.
Value::Type Value::type() const { return static_cast<Type>(storage_.index()); }

std::int64_t Value::asInt() const {
  switch (type()) {
    case Type::Int:
      return std::get<std::int64_t>(storage_);
    case Type::Bool:
      return std::get<bool>(storage_) ? 1 : 0;
    case Type::Double:
      return clampedInt(std::get<double>(storage_));
    case Type::String:
      return leadingInt(std::get<std::string>(storage_));
    default:
      return 0;
  }
}

std::string Value::asString() const {
  switch (type()) {
    case Type::Int:
      return shortestText(std::get<std::int64_t>(storage_));
    case Type::Bool:
      return std::get<bool>(storage_) ? "true" : "false";
    case Type::Double:
      return shortestText(std::get<double>(storage_));
    case Type::String:
      return std::get<std::string>(storage_);
    default:
      return "";
  }
}

double Value::asDouble() const {
  // There is no conversion from Int: Value(3).asDouble() is 0.
  const double* number = std::get_if<double>(&storage_);
  return number ? *number : 0.0;
}

bool Value::asBool() const {
  const bool* flag = std::get_if<bool>(&storage_);
  return flag && *flag;
}

const ValueMap& Value::asMap() const {
  // Static, so that the returned reference outlives the call; a reference to a held map lasts only
  // as long as the Value keeps that map.
  static const ValueMap empty;
  const ValueMap* map = std::get_if<ValueMap>(&storage_);
  return map ? *map : empty;
}

const ValueVector& Value::asVector() const {
  static const ValueVector empty;
  const ValueVector* vector = std::get_if<ValueVector>(&storage_);
  return vector ? *vector : empty;
}

const std::vector<unsigned char>& Value::asData() const {
  static const std::vector<unsigned char> empty;
  const Data* data = std::get_if<Data>(&storage_);
  return data ? data->bytes : empty;
}

double Value::asDate() const {
  const Date* date = std::get_if<Date>(&storage_);
  return date ? date->secondsSinceReference : 0.0;
}

bool operator==(const Value& left, const Value& right) {
  using Type = Value::Type;
  // Numbers of different types differ too: Value(1) is not equal to Value(1.0).
  if (left.type() != right.type()) return false;
  switch (left.type()) {
    case Type::Double:
      return sameNumber(left.asDouble(), right.asDouble());
    case Type::Date:
      return sameNumber(left.asDate(), right.asDate());
    default:
      // Maps and vectors compare their elements through this operator, so NaNs nested in them
      // match as well.
      return left.storage_ == right.storage_;
  }
}

const Value& valueFor(const ValueMap& map, const std::string& key) {
  static const Value none;
  const auto found = map.find(key);
  // A found value is returned as a reference into the map, so it must not be used after its entry
  // is gone.
  return found == map.end() ? none : found->second;
}

}  // namespace engine
