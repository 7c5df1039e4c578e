#pragma once

#include <string>

namespace engine {

// Characters of a UTF-8 text; each malformed byte becomes U+FFFD, so bad input still shows.
std::u32string decodeUtf8(const std::string& text);
void appendUtf8(std::string& out, char32_t character);

}  // namespace engine
