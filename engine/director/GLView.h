#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/director/ViewMapping.h"

namespace engine {

struct GLContextAttrs {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
  int depthBits = 24, stencilBits = 8;
  int multisamplingCount = 0;
  bool operator==(const GLContextAttrs&) const = default;
};

enum class ResolutionPolicy { NoBorder };

// The surface the engine draws on: its frame size in pixels comes from the host; a design
// resolution maps the design area onto it.
class GLView : public Ref {
 public:
  static GLView* createWithName(const std::string& name);

  // Settable before any view exists; the host reads them when it makes the surface.
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs glContextAttrs();

  const std::string& name() const { return m_name; }
  Size frameSize() const { return m_frameSize; }
  // No border: the design area is scaled by the larger of the two frame-to-design ratios, so
  // that it covers the whole frame and what overflows on one axis is cut off.
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size designResolutionSize() const { return m_mapping.design; }
  float scale() const { return m_mapping.scale(); }
  Size visibleSize() const { return m_mapping.visibleSize(); }
  Vec2 visibleOrigin() const { return m_mapping.visibleOrigin(); }

 private:
  GLView(std::string name, Size frame) : m_name(std::move(name)), m_frameSize(frame), m_mapping{frame, frame} {}

  std::string m_name;
  Size m_frameSize;
  ViewMapping m_mapping;  // the design area on the frame
};

}  // namespace engine
