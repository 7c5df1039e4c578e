#pragma once

#include <string>

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

struct TextAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool operator==(const TextAlignment&) const = default;
};

struct TextStyle {
  std::string fontName;
  float fontSize = 12;
  // A label made from a font name takes the asset font file of that name when there is one;
  // a system-font label asks the system for the name.
  bool assetFontFirst = false;
  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
