/*
 * Makes views the size of the display's frame and keeps one set of context attributes outside them
 * all.
 */
#include "engine/director/GLView.h"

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
  // An unusable size leaves the earlier design area, which in a new view is the whole frame.
  if (width <= 0 || height <= 0) return;
  m_mapping.design = {width, height};
}

}  // namespace engine
