/*
 * Fits a design area over the host's frame and works out which part of it stays visible; until a
 * design size is set, the two are equal at scale 1.
 */
#include "engine/director/GLView.h"

#include <algorithm>

#include "engine/platform/Services.h"

namespace engine {

namespace {
GLContextAttrs g_attrs;
}

GLView* GLView::createWithName(const std::string& name) {
  return static_cast<GLView*>((new GLView(name, Platform::display().frameSize()))->autorelease());
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_attrs = attrs; }
GLContextAttrs GLView::glContextAttrs() { return g_attrs; }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
  if (width <= 0 || height <= 0) return;
  m_designSize = {width, height};
  // A 1920x1080 frame with a 960x640 design has ratios 2 and 1.6875, so the scale is 2,
  // visibleSize 960x540 and visibleOrigin (0, 50).
  m_scale = std::max(m_frameSize.width / width, m_frameSize.height / height);
}

Size GLView::visibleSize() const {
  return {std::min(m_designSize.width, m_frameSize.width / m_scale),
          std::min(m_designSize.height, m_frameSize.height / m_scale)};
}

Vec2 GLView::visibleOrigin() const {
  const Size visible = visibleSize();
  return {(m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2};
}

}  // namespace engine
