/*
 * Runs the desktop host on an offscreen frame and reads back what it drew, so that tests can judge
 * real pixels. An OffscreenView opens the host's window and then installs a view in the shared
 * Director. A FramePixels copies the renderer's output and the view mapping once, when built, so
 * later drawing needs a new one. Queries by point, ink and area all go through atPixel, which
 * answers transparent black outside the frame.
 */
#include "tests/host/OffscreenHost.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/director/Director.h"

namespace hosttest {

desktop::HostOptions offscreen(engine::Size frame) {
  desktop::HostOptions options;
  options.frame = frame;
  options.offscreen = true;
  return options;
}

desktop::AssetLocator sourceAssets() { return desktop::AssetLocator(QUILLORY_TEST_ASSETS); }

OffscreenView::OffscreenView(engine::Size frame, engine::Size design, desktop::AssetLocator assets)
    : host(offscreen(frame), std::move(assets)) {
  host.openWindow();
  engine::Director& director = engine::Director::instance();
  director.setOpenGLView(engine::GLView::createWithName("offscreen"));
  director.openGLView()->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::NoBorder);
}

FramePixels::FramePixels(desktop::DesktopHost& host) : m_mapping(host.pixelMapping()) {
  SDL_Renderer* renderer = host.renderer();
  if (!renderer || SDL_GetRendererOutputSize(renderer, &m_width, &m_height) != 0) return;
  m_rgba.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
  // The pitch of m_width * 4 leaves no padding between rows, which atPixel's index relies on: in a
  // 1024-wide frame, pixel (2, 1) starts at (1024 + 2) * 4 = 4104. A failed read clears buffer and
  // size together, so no index can pass the end.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_rgba.data(), m_width * 4) != 0) {
    m_rgba.clear();
    m_width = m_height = 0;
  }
}

engine::Color4B FramePixels::atPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + x) * 4;
  return {m_rgba[at], m_rgba[at + 1], m_rgba[at + 2], m_rgba[at + 3]};
}

engine::Color4B FramePixels::at(engine::Vec2 designPoint) const {
  const engine::Vec2 pixel = m_mapping.toTarget(designPoint);
  // A cast alone would turn -0.4 into 0 and read the edge pixel; floor gives -1, which is outside.
  return atPixel(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
}

namespace {
bool inked(engine::Color4B c, int threshold) { return c.r > threshold || c.g > threshold || c.b > threshold; }
}  // namespace

SDL_Rect FramePixels::inkBounds(int threshold) const {
  // The bounds start inside out, so the first inked pixel sets all four, and right stays -1 when
  // there is none.
  int left = m_width, top = m_height, right = -1, bottom = -1;
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      if (!inked(atPixel(x, y), threshold)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

int FramePixels::inkCount(const SDL_Rect& area, int threshold) const {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) count += inked(atPixel(x, y), threshold) ? 1 : 0;
  return count;
}

int FramePixels::differingPixels(const FramePixels& other) const {
  if (m_width != other.m_width || m_height != other.m_height) return m_width * m_height;
  int count = 0;
  for (std::size_t at = 0; at < m_rgba.size(); at += 4)
    count += std::equal(m_rgba.begin() + at, m_rgba.begin() + at + 4, other.m_rgba.begin() + at) ? 0 : 1;
  return count;
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the chosen name over the X's in place. On failure the path stays empty and the
  // destructor removes nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "quillory-host-XXXXXX").string();
  if (::mkdtemp(pattern.data())) path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

}  // namespace hosttest
