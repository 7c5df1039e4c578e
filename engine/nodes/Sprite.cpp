/*
 * Asks the image service for the picture's size once, when built, and on each draw appends one
 * image step naming the file.
 */
#include "engine/nodes/Sprite.h"

#include "engine/director/Director.h"
#include "engine/platform/Services.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) { return makeNode<Sprite>(file); }

bool Sprite::init() {
  if (!Node::init()) return false;
  const std::optional<Size> pixels = Platform::images().imagePixelSize(m_file);
  // Failing here makes create() return null.
  if (!pixels) return false;
  const float scale = Director::instance().contentScaleFactor();
  setAnchorPoint({0.5f, 0.5f});
  // At a scale factor of 2, an image of 200 by 100 pixels measures 100 by 50.
  setContentSize({pixels->width / scale, pixels->height / scale});
  return true;
}

void Sprite::draw(DrawList& out, const AffineTransform& world, Color4B displayed) const {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Image;
  c.transform = world;
  c.size = contentSize();
  c.color = displayed;
  c.image = m_file;
  out.push_back(std::move(c));
}

}  // namespace engine
