/*
 * Scales about the two centres and flips y, so that toDesign undoes toTarget. A 400 x 300 design
 * on an 800 x 750 target has ratios 2 and 2.5, so the scale is 2.5, the visible size 320 x 300 and
 * the visible origin (40, 0).
 */
#include "engine/director/ViewMapping.h"

#include <algorithm>

namespace engine {

float ViewMapping::scale() const {
  if (design.width <= 0 || design.height <= 0) return 1;
  return std::max(target.width / design.width, target.height / design.height);
}

Vec2 ViewMapping::toTarget(Vec2 p) const {
  const float s = scale();
  return {(p.x - design.width / 2) * s + target.width / 2, target.height / 2 - (p.y - design.height / 2) * s};
}

Size ViewMapping::visibleSize() const {
  const float s = scale();
  return {std::min(design.width, target.width / s), std::min(design.height, target.height / s)};
}

Vec2 ViewMapping::visibleOrigin() const {
  const Size visible = visibleSize();
  return {(design.width - visible.width) / 2, (design.height - visible.height) / 2};
}

Vec2 ViewMapping::toDesign(Vec2 p) const {
  const float s = scale();
  return {(p.x - target.width / 2) / s + design.width / 2, design.height / 2 - (p.y - target.height / 2) / s};
}

}  // namespace engine
