#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

// A variant that holds what a property list can hold. Reading it as another type never throws:
// the conversions give a neutral result instead.
class Value {
 public:
  enum class Type { None, Int, Double, Bool, String, Map, Array, Data, Date };

  Value() = default;
  Value(int number);
  Value(long number);
  Value(long long number);
  Value(double number);
  Value(bool flag);
  Value(std::string text);
  Value(const char* text);
  Value(ValueMap map);
  Value(ValueVector vector);
  static Value data(std::vector<unsigned char> bytes);
  static Value date(double secondsSinceReference);

  Type type() const;

  // Int as is; bool as 0 or 1; double truncated towards zero and clamped (NaN is 0);
  // a string's leading decimal integer after blanks, clamped (0 when it has none); else 0.
  std::int64_t asInt() const;
  // Int: decimal digits; bool: "true"/"false"; double: shortest text that reads back to it;
  // string: itself; anything else "".
  std::string asString() const;
  // The held value when the type matches, else an empty or zero one.
  double asDouble() const;
  bool asBool() const;
  const ValueMap& asMap() const;
  const ValueVector& asVector() const;
  const std::vector<unsigned char>& asData() const;
  double asDate() const;  // seconds since 2001-01-01 00:00:00 UTC

  // Same type and same content; two NaNs count as the same number.
  friend bool operator==(const Value& left, const Value& right);

 private:
  struct Data {
    std::vector<unsigned char> bytes;
    bool operator==(const Data&) const = default;
  };
  struct Date {
    double secondsSinceReference;
    bool operator==(const Date&) const = default;
  };
  using Storage =
      std::variant<std::monostate, std::int64_t, double, bool, std::string, ValueMap, ValueVector, Data, Date>;

  explicit Value(Storage storage);

  Storage storage_;
};

// The value stored under key, or a None value when the map has no such key.
const Value& valueFor(const ValueMap& map, const std::string& key);

}  // namespace engine
