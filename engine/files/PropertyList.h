#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

// The largest property list read or written, in bytes.
inline constexpr std::size_t kMaxPropertyListBytes = 1 << 20;
// The deepest nesting of dictionaries and arrays read or written; the root dictionary is level 1.
inline constexpr int kMaxPropertyListDepth = 32;

// The dictionary that an XML property list holds. Empty for anything else: not XML, not a
// dictionary at the root, holding a NUL byte, larger than kMaxPropertyListBytes or nested
// deeper than kMaxPropertyListDepth. A UTF-8 byte-order mark before the XML is skipped.
// Integers read as signed 64-bit; dates keep whole seconds.
ValueMap parsePropertyList(std::string_view bytes);

// The map as an XML property list. Empty when it would not read back as it is: nested deeper
// than kMaxPropertyListDepth, larger than kMaxPropertyListBytes once written, or holding a None
// value, a string or key with a NUL byte, or a date outside the 32-bit seconds that libplist
// keeps. Dates are written to the whole second.
std::string writePropertyList(const ValueMap& map);

}  // namespace engine
