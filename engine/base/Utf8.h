#pragma once

#include <string>
#include <string_view>

namespace engine {

// Characters of a UTF-8 text; each malformed byte becomes U+FFFD, so bad input still shows.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t character);

}  // namespace engine
