#include "game/HiddenLetterDraw.h"

#include "engine/base/Runtime.h"

namespace game {

namespace {

std::size_t drawOnce(std::size_t length) {
  namespace runtime = engine::runtime;
  runtime::srand48(static_cast<long>(runtime::time()) + runtime::lrand48());
  const float r = static_cast<float>(runtime::lrand48()) * 0x1p-31f;
  const float product = r * static_cast<float>(length + 1);
  // Single precision may round up to n + 1 (r itself is 1.0f for the largest draw).
  std::size_t k = static_cast<std::size_t>(product);
  if (k > length) k = length;
  return k >= 1 ? k - 1 : 0;
}

}  // namespace

std::size_t drawHiddenPosition(const std::string& word) {
  // A word of blanks alone would never end the draw; its first byte stands, unanswerable.
  if (word.find_first_not_of(' ') == std::string::npos) return 0;
  std::size_t position = 0;
  do {
    position = drawOnce(word.size());
  } while (word[position] == ' ');
  return position;
}

std::string questionText(const std::string& word, std::size_t position) {
  return word.substr(0, position) + "()" + word.substr(position + 1);
}

}  // namespace game
