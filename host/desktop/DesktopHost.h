#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/director/Application.h"
#include "engine/director/GLView.h"
#include "engine/director/ViewMapping.h"
#include "engine/platform/Services.h"
#include "host/desktop/AssetLocator.h"
#include "host/desktop/FontLibrary.h"
#include "host/desktop/FrameClock.h"
#include "host/desktop/FrameDrawer.h"
#include "host/desktop/HostOptions.h"
#include "host/desktop/ImageStore.h"
#include "host/desktop/InputTranslator.h"
#include "host/desktop/SoundPlayer.h"
#include "host/desktop/TextLayout.h"
#include "host/desktop/TextTextures.h"

namespace desktop {

// The host that a learner runs: a window, its frame loop, drawing, fonts, images, sound, and
// the mouse and fingers as touches, on SDL2. It plays the part of a phone's host. One at a time.
// Frames are drawn in software into the window's surface. A frame like the one on screen is
// neither drawn nor shown; one that differs is drawn again only where it changed.
class DesktopHost final : public engine::SystemService,
                          public engine::TextService,
                          public engine::ImageService,
                          public engine::AudioService,
                          public engine::DisplayService {
 public:
  explicit DesktopHost(HostOptions options = {}, AssetLocator assets = AssetLocator());
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Starts the system in a phone host's order: the start hook, the GL context attribute
  // request, the window, then launch. The window takes the GL view's name as its title.
  // False when the game cannot be shown (no display, no font, no window): failure() says why.
  // What the game plays on without (Chinese or IPA fonts, asset files) is told in a notice.
  bool start() {
    if (!readyToStart()) return false;
    const bool launched = engine::startApplication(nullptr, [this] { openWindowOrSayWhy(); });
    return started(launched);
  }
  const std::string& failure() const { return m_failure; }
  // Makes the window and its renderer for the frame size, taking the GL context attributes
  // that the system asked for. False when SDL could make neither.
  bool openWindow();

  // Runs the frame loop until the window is closed or the engine ends the app; the exit status.
  int run();
  // One turn of the loop at `now` seconds on the host's clock: the waiting events, the
  // touches, then one frame.
  void turn(double now);
  bool ended() const { return m_ended; }

  // Draws a frame without showing it, so that its pixels can be read back.
  void drawFrame(const engine::DrawList& frame);
  // How the frames so far reached the screen: drawn whole, drawn in part, or left as they were.
  struct PresentCounts {
    int whole = 0;
    int partial = 0;
    int unchanged = 0;
  };
  const PresentCounts& presentCounts() const { return m_presents; }

  SDL_Window* window() const { return m_window.get(); }
  SDL_Renderer* renderer() const { return m_renderer.get(); }
  const engine::GLContextAttrs& contextAttributes() const { return m_contextAttributes; }
  engine::Size designSize() const;
  // The design area on the renderer's pixels, and on the window's points (input).
  engine::ViewMapping pixelMapping() const;
  engine::ViewMapping pointMapping() const;
  FontLibrary& fonts() { return m_fonts; }
  TextLayouter& layouter() { return m_layouter; }
  SoundPlayer& sound() { return m_sound; }

  // --- the engine's services
  engine::Size measureText(const engine::TextStyle& style, const std::string& text) override;
  std::optional<engine::Size> imagePixelSize(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  engine::Size frameSize() override { return m_options.frame; }
  void present(const engine::DrawList& frame) override;
  void endApplication() override { m_ended = true; }
  std::string writableDirectory() override;
  std::time_t calendarTime() override;

 private:
  void titleWindow();
  void handle(const SDL_Event& event, double now);
  bool readyToStart();
  // The renderer draws into the window's own surface, in memory: no GL driver is loaded, and
  // only the rectangles that changed are sent to the screen.
  bool makeRenderer();
  void showAll();
  void openWindowOrSayWhy();
  bool started(bool launched);
  bool fontsUsable();
  void tellMissingAssets() const;

  // SDL itself: the drivers chosen, started first and stopped last. `failure` says why the
  // video cannot be used, empty when it can.
  struct SdlSession {
    explicit SdlSession(bool offscreen);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    std::string failure;
  };
  struct DestroyWindow {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  struct DestroyRenderer {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };

  // Members go in reverse order: the textures of texts and images before their renderer.
  HostOptions m_options;
  AssetLocator m_assets;
  SdlSession m_session{m_options.offscreen};
  std::unique_ptr<SDL_Window, DestroyWindow> m_window;
  std::unique_ptr<SDL_Renderer, DestroyRenderer> m_renderer;
  FontLibrary m_fonts{m_assets};
  TextLayouter m_layouter{m_fonts};
  TextTextures m_texts{m_fonts, m_layouter};
  ImageStore m_images{m_assets};
  SoundPlayer m_sound{m_assets};
  FrameDrawer m_drawer{m_images, m_texts};
  InputTranslator m_input;
  FrameClock m_clock;
  engine::GLContextAttrs m_contextAttributes;
  std::string m_failure;
  engine::DrawList m_shown;  // the frame on screen
  bool m_redrawAll = true;   // the window's pixels are not m_shown's (new, resized)
  bool m_showAll = false;    // the window's pixels are right but the screen lost them
  PresentCounts m_presents;
  bool m_minimised = false;
  bool m_ended = false;
};

}  // namespace desktop
