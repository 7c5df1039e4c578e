#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace engine {

// An image, placed by its centre. Its content size is the image's pixels divided by the
// content scale factor.
class Sprite : public Node {
 public:
  // Null when the image is missing or unreadable.
  static Sprite* create(const std::string& file);
  explicit Sprite(std::string file) : m_file(std::move(file)) {}
  bool init() override;
  const std::string& file() const { return m_file; }
  void draw(DrawList& out, const AffineTransform& world, Color4B displayed) const override;

 private:
  std::string m_file;
};

}  // namespace engine
