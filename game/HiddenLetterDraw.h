#pragma once

#include <cstddef>
#include <string>

namespace game {

// Which byte of a word the question hides. Every try seeds the generator from the calendar
// time and the generator's own next value, then draws k in 0..n for a word of n bytes; k hides
// byte k - 1, and k = 0 hides the first byte too. Blanks are drawn again.
std::size_t drawHiddenPosition(const std::string& word);

// The word with the byte at `position` replaced by "()".
std::string questionText(const std::string& word, std::size_t position);

}  // namespace game
