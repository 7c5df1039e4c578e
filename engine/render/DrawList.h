#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/TextStyle.h"

namespace engine {

// One frame of the running scene as simple steps that a host draws, in order, back to front.
// Each step fills the rectangle (0, 0, size) of its node's own space, which `transform` maps
// into the design area (y upward).
struct DrawCommand {
  enum class Kind { Rect, Image, Text };
  Kind kind = Kind::Rect;
  AffineTransform transform;
  Size size;
  Color4B color;      // displayed colour and opacity
  std::string image;  // Image: the file
  std::string text;   // Text: the text, its style and alignment inside the box `size`
  TextStyle style;
  TextAlignment alignment;
  bool boxed = false;  // Text: wraps inside a fixed box rather than being sized to its text
  bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace engine
