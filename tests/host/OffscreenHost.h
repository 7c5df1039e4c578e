#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "host/desktop/DesktopHost.h"

// The desktop host without a display: SDL's offscreen video with the software renderer and
// the dummy audio driver.
namespace hosttest {

desktop::HostOptions offscreen(engine::Size frame = {1024, 768});
desktop::AssetLocator sourceAssets();

// A host with its window open and a view of `design` under the no-border policy, for tests
// that build their own scenes from engine nodes.
struct OffscreenView {
  explicit OffscreenView(engine::Size frame = {1024, 768}, engine::Size design = {1024, 768},
                         desktop::AssetLocator assets = sourceAssets());
  desktop::DesktopHost host;
};

// The pixels of what the host drew last, read back from its renderer.
class FramePixels {
 public:
  explicit FramePixels(desktop::DesktopHost& host);
  int width() const { return m_width; }
  int height() const { return m_height; }
  engine::Color4B atPixel(int x, int y) const;
  // The pixel under a point of the design area.
  engine::Color4B at(engine::Vec2 designPoint) const;
  // The smallest pixel rectangle holding every pixel brighter than `threshold` in any channel.
  SDL_Rect inkBounds(int threshold = 40) const;
  int inkCount(const SDL_Rect& area, int threshold = 40) const;
  // The pixels in which the two frames differ.
  int differingPixels(const FramePixels& other) const;

 private:
  engine::ViewMapping m_mapping;
  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint8_t> m_rgba;
};

// A folder of its own, removed with it.
struct TemporaryFolder {
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::filesystem::path path;
};

}  // namespace hosttest
