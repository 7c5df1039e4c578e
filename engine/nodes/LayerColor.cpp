/*
 * Draws its content area as one rectangle command in the displayed colour, which starts from the
 * colour given at creation.
 */
#include "engine/nodes/LayerColor.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  return makeNode<LayerColor>(color, Size{width, height});
}

bool LayerColor::init() {
  if (!Layer::init()) return false;
  setColor({m_initialColor.r, m_initialColor.g, m_initialColor.b});
  setOpacity(m_initialColor.a);
  // Must follow Layer::init, which sets the size to the whole design area.
  setContentSize(m_initialSize);
  return true;
}

void LayerColor::draw(DrawList& out, const AffineTransform& world, Color4B displayed) const {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Rect;
  c.transform = world;
  c.size = contentSize();
  c.color = displayed;
  out.push_back(std::move(c));
}

}  // namespace engine
