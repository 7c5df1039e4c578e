/*
 * Declares a layer that fills its own area with one colour.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/nodes/Layer.h"

namespace engine {

// A filled rectangle.
class LayerColor : public Layer {
 public:
  static LayerColor* create(Color4B color, float width, float height);
  LayerColor(Color4B color, Size size) : m_initialColor(color), m_initialSize(size) {}
  bool init() override;
  void draw(DrawList& out, const AffineTransform& world, Color4B displayed) const override;

 private:
  // Kept only for init, which copies both values into the node's own properties.
  Color4B m_initialColor;
  Size m_initialSize;
};

}  // namespace engine
