#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The no-border mapping between the design area (y upward) and a target measured from its
// top-left corner (y downward), such as the renderer's pixels or the window's points: the
// design area is scaled by the larger ratio so that it covers the target, centred, and what
// overflows on one axis is cut off.
struct ViewMapping {
  Size design;
  Size target;

  float scale() const;
  Vec2 toTarget(Vec2 designPoint) const;
  Vec2 toDesign(Vec2 targetPoint) const;
  // The part of the design area that stays on the target, and its lower-left corner.
  Size visibleSize() const;
  Vec2 visibleOrigin() const;
};

}  // namespace engine
