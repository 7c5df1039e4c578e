/*
 * Turns command-line arguments into HostOptions and fits a frame size to a display. parseOptions()
 * passes each size text through frameSize() and side(), and stops at the first argument that
 * fails.
 */
#include "host/desktop/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace desktop {

using namespace engine;

namespace {
constexpr int kLargestSide = 16384;

std::optional<int> side(std::string_view digits) {
  int value = 0;
  auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The digits must fill the whole text: "800px", an empty side and an overflowing number all
  // fail, as do 0 and 16385.
  if (failure != std::errc{} || end != digits.data() + digits.size() || value < 1 || value > kLargestSide)
    return std::nullopt;
  return value;
}

std::optional<Size> frameSize(std::string_view text) {
  // Splits at the first 'x', so "800x480x2" leaves "480x2" for the height, which side() refuses.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  std::optional<int> width = side(text.substr(0, x));
  std::optional<int> height = side(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return Size{static_cast<float>(*width), static_cast<float>(*height)};
}
}  // namespace

const char* usageText() {
  return "usage: quillory [--frame WIDTHxHEIGHT]\n"
         "  --frame  the screen size in pixels to lay the game out for, 1024x768 unless given;\n"
         "           for example 1920x1080, 800x480 or 1080x1920. The screens are laid out for\n"
         "           landscape frames. A window larger than the display is shrunk to fit.\n";
}

std::optional<HostOptions> parseOptions(int argc, const char* const* argv, std::string& error) {
  HostOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::optional<std::string_view> value;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      // Parsing goes on after a help request, so a later bad argument still returns an error.
      continue;
    }
    if (argument == "--frame") {
      if (i + 1 == argc) {
        error = "quillory: --frame needs a size, WIDTHxHEIGHT in pixels (for example --frame 1024x768)";
        return std::nullopt;
      }
      // The next argument is taken whatever it looks like: "--frame --help" reports '--help' as a
      // bad size.
      value = argv[++i];
    } else if (argument.starts_with("--frame=")) {
      value = argument.substr(8);
    } else {
      error = "quillory: unknown argument '" + std::string(argument) + "'";
      return std::nullopt;
    }
    std::optional<Size> frame = frameSize(*value);
    if (!frame) {
      error = "quillory: the frame size must be WIDTHxHEIGHT in pixels (1 to 16384 each), not '" + std::string(*value) +
              "'";
      return std::nullopt;
    }
    options.frame = *frame;
  }
  return options;
}

Size windowSizeFor(Size frame, Size usable) {
  if (usable.width <= 0 || usable.height <= 0) return frame;
  // A 2048x1024 frame in a 1024x700 area has ratios 0.5 and about 0.68; the smaller gives
  // 1024x512. The 1.0 prevents enlarging, and the minimum side below keeps very thin frames from
  // rounding down to 0.
  const float fit = std::min({1.0f, usable.width / frame.width, usable.height / frame.height});
  return {std::max(1.0f, std::floor(frame.width * fit)), std::max(1.0f, std::floor(frame.height * fit))};
}

}  // namespace desktop
