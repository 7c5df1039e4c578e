#include "engine/files/PropertyList.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "engine/files/XmlNesting.h"

namespace engine {
namespace {

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

struct XmlFree {
  void operator()(char* xml) const { plist_to_xml_free(xml); }
};

// For memory that libplist hands over from malloc, here the dictionary iterator and the key
// copies.
struct CFree {
  void operator()(void* memory) const { std::free(memory); }
};

// libplist keeps a date as whole seconds in 32 bits, counted from 2001-01-01.
using DateLimits = std::numeric_limits<std::int32_t>;

Value valueOf(plist_t node);

ValueMap mapOf(plist_t dict) {
  ValueMap map;
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(dict, &iterator);
  const std::unique_ptr<void, CFree> iteratorOwner(iterator);
  for (;;) {
    char* key = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(dict, iterator, &key, &item);
    const std::unique_ptr<char, CFree> keyOwner(key);
    // The end of the dictionary shows as a null item, tested before the key is used. The item
    // itself still belongs to the tree and must not be freed here.
    if (item == nullptr) return map;
    map.insert_or_assign(std::string(key), valueOf(item));
  }
}

ValueVector vectorOf(plist_t array) {
  ValueVector vector;
  const std::uint32_t size = plist_array_get_size(array);
  vector.reserve(size);
  for (std::uint32_t index = 0; index < size; ++index) {
    vector.push_back(valueOf(plist_array_get_item(array, index)));
  }
  return vector;
}

Value valueOf(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t flag = 0;
      plist_get_bool_val(node, &flag);
      return Value(flag != 0);
    }
    case PLIST_UINT: {
      // Negative integers are stored as their two's complement.
      std::uint64_t bits = 0;
      plist_get_uint_val(node, &bits);
      // The cast restores the sign: 2^64 - 1 becomes -1.
      return Value(static_cast<std::int64_t>(bits));
    }
    case PLIST_REAL: {
      double number = 0.0;
      plist_get_real_val(node, &number);
      return Value(number);
    }
    case PLIST_STRING: {
      std::uint64_t length = 0;
      const char* text = plist_get_string_ptr(node, &length);
      // Built with the explicit length, so the text is not measured again.
      return Value(std::string(text, length));
    }
    case PLIST_DATA: {
      std::uint64_t length = 0;
      const auto* bytes = reinterpret_cast<const unsigned char*>(plist_get_data_ptr(node, &length));
      return Value::data(std::vector<unsigned char>(bytes, bytes + length));
    }
    case PLIST_DATE: {
      std::int32_t seconds = 0;
      std::int32_t microseconds = 0;
      plist_get_date_val(node, &seconds, &microseconds);
      return Value::date(seconds + microseconds / 1e6);
    }
    case PLIST_ARRAY:
      return Value(vectorOf(node));
    case PLIST_DICT:
      return Value(mapOf(node));
    default:
      return Value();  // keys and UIDs are never values in an XML property list
  }
}

// Strings and keys go to libplist as C strings, which would end at the first NUL and lose the
// rest.
bool holdsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

// The upper bound is exclusive at 2147483648, because plistOf rounds down: 2147483647.9 still fits
// as 2147483647. Below the minimum even a fraction is refused, as rounding down would leave the
// 32-bit range. NaN fails both comparisons.
bool dateFits(double seconds) { return seconds >= DateLimits::min() && seconds < DateLimits::max() + 1.0; }

bool fitsPropertyList(const Value& value, int level);

// Whether libplist can hold the map as it is, with `level` its level of nesting.
bool mapFits(const ValueMap& map, int level) {
  if (level > kMaxPropertyListDepth) return false;
  for (const auto& [key, item] : map) {
    if (holdsNul(key) || !fitsPropertyList(item, level + 1)) return false;
  }
  return true;
}

// Whether the value reads back as it is once written, with `level` its level of nesting.
bool fitsPropertyList(const Value& value, int level) {
  switch (value.type()) {
    case Value::Type::None:
      return false;  // a property list has no empty value
    case Value::Type::String:
      return !holdsNul(value.asString());
    case Value::Type::Date:
      return dateFits(value.asDate());
    case Value::Type::Map:
      return mapFits(value.asMap(), level);
    case Value::Type::Array:
      // Only containers are measured against the limit, so a number inside an array at level 32
      // passes although it is checked with level 33.
      if (level > kMaxPropertyListDepth) return false;
      for (const Value& item : value.asVector()) {
        if (!fitsPropertyList(item, level + 1)) return false;
      }
      return true;
    default:
      return true;
  }
}

plist_t plistOf(const Value& value);

// Setting an item hands its node to the dictionary, so freeing the root later frees the whole
// tree.
plist_t dictOf(const ValueMap& map) {
  plist_t dict = plist_new_dict();
  for (const auto& [key, item] : map) plist_dict_set_item(dict, key.c_str(), plistOf(item));
  return dict;
}

plist_t plistOf(const Value& value) {
  switch (value.type()) {
    case Value::Type::Int:
      // Negative numbers travel as their unsigned bit pattern, which valueOf casts back.
      return plist_new_uint(static_cast<std::uint64_t>(value.asInt()));
    case Value::Type::Double:
      return plist_new_real(value.asDouble());
    case Value::Type::Bool:
      return plist_new_bool(value.asBool() ? 1 : 0);
    case Value::Type::Map:
      return dictOf(value.asMap());
    case Value::Type::Array: {
      plist_t array = plist_new_array();
      for (const Value& item : value.asVector()) plist_array_append_item(array, plistOf(item));
      return array;
    }
    case Value::Type::Data: {
      const std::vector<unsigned char>& bytes = value.asData();
      return plist_new_data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    case Value::Type::Date:
      // Rounds down rather than towards zero, so -0.5 is stored as -1 and not 0. The cast cannot
      // overflow because dateFits has already bounded the value.
      return plist_new_date(static_cast<std::int32_t>(std::floor(value.asDate())), 0);
    default:
      return plist_new_string(value.asString().c_str());  // strings; None is refused before
  }
}

}  // namespace

ValueMap parsePropertyList(std::string_view bytes) {
  // Editors on some systems put a byte-order mark before the XML; it says nothing in UTF-8.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (bytes.empty() || bytes.size() > kMaxPropertyListBytes) return {};
  // XML holds no NUL character; libplist would keep one inside a string that it cannot write back.
  if (bytes.find('\0') != std::string_view::npos) return {};
  if (!xmlNestingWithin(bytes, kMaxPropertyListDepth)) return {};
  // Only the XML parser is used: a binary list's nesting cannot be bounded before libplist builds it.
  plist_t root = nullptr;
  plist_from_xml(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
  const PlistPtr rootOwner(root);
  if (root == nullptr || plist_get_node_type(root) != PLIST_DICT) return {};
  return mapOf(root);
}

std::string writePropertyList(const ValueMap& map) {
  // Must come before dictOf, which checks neither depth nor content. The root counts as level 1.
  if (!mapFits(map, 1)) return {};
  const PlistPtr root(dictOf(map));
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(root.get(), &xml, &length);
  const std::unique_ptr<char, XmlFree> xmlOwner(xml);
  // The written size is known only now, markup included, so this limit cannot be checked earlier.
  if (xml == nullptr || length > kMaxPropertyListBytes) return {};
  return std::string(xml, length);
}

}  // namespace engine
