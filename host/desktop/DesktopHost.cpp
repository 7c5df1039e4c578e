/*
 * Runs the game in an SDL window and serves as the engine's platform while it does so. run()
 * repeats turn(), which passes SDL events to m_input, hands the resulting touches to the Director
 * and then steps its main loop. Finished frames arrive in present(), which compares them with
 * m_shown, the last one drawn, to redraw as little as it can. m_failure gathers the reason for a
 * failed start, and started() judges by it.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "host/desktop/DataFolder.h"
#include "host/desktop/FrameDamage.h"

namespace desktop {

using namespace engine;

namespace {

// Only differences between two readings have a meaning, as the counter's zero point is arbitrary.
double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Override priority beats an environment variable of the same name, so an offscreen session stays
// offscreen even if SDL_VIDEODRIVER names a real driver.
void overrideHint(const char* name, const char* value) { SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE); }

void requestContext(const GLContextAttrs& attrs) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attrs.multisamplingCount > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount);
}

void tellApplication(void (Application::*call)()) {
  if (Application* app = Application::instance()) (app->*call)();
}

// SDL's drivers that show nothing, which it falls back to when no display answers.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// The font that the game's texts name most; every name resolves to the same chain tail.
constexpr const char* kTextFont = "Arial";
// What the fonts must cover: the Chinese glosses and the transcriptions' IPA letters.
struct Coverage {
  // One character stands for its whole script: a font that has it is taken to cover the rest.
  char32_t probe;
  const char* what;
  const char* package;
};
constexpr Coverage kCoverage[] = {{U'中', "Chinese", "fonts-noto-cjk"}, {U'ə', "phonetic (IPA)", "fonts-dejavu-core"}};

}  // namespace

// A failure is kept as text instead of being thrown; readyToStart() passes it on, and openWindow()
// refuses to go on while it is set.
DesktopHost::SdlSession::SdlSession(bool offscreen) {
  if (offscreen) {
    overrideHint(SDL_HINT_VIDEODRIVER, "offscreen");
    overrideHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  // The window's surface is the display's own shared memory, not a GL texture.
  overrideHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Mouse presses stay mouse presses; SDL's mouse events made from touches are told apart.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The driver hints above must be set before this call, which is where SDL picks its drivers.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    failure = std::string("cannot start the video: ") + SDL_GetError();
  } else if (const char* asked = std::getenv("SDL_VIDEODRIVER");
             !offscreen && showsNothing(SDL_GetCurrentVideoDriver()) && !(asked && showsNothing(asked))) {
    // SDL_Init succeeds with such a driver too, so the fallback has to be detected here. It is
    // accepted when the session is offscreen or when SDL_VIDEODRIVER itself names a driver that
    // shows nothing.
    failure = "no display found (DISPLAY and WAYLAND_DISPLAY name none that answers): the game needs a desktop";
  }
  IMG_Init(IMG_INIT_PNG);
}

DesktopHost::SdlSession::~SdlSession() {
  IMG_Quit();
  SDL_Quit();
}

DesktopHost::DesktopHost(HostOptions options, AssetLocator assets) : m_options(options), m_assets(std::move(assets)) {
  // The Director is a single instance that outlives any host, so what an earlier one left in it is
  // cleared first.
  Director::instance().reset();
  Platform::install(this, this, this, this, this);
}

DesktopHost::~DesktopHost() {
  // Reset comes before uninstall, so that whatever the Director lets go of still finds a platform
  // installed.
  Director::instance().reset();
  Platform::uninstall();
}

// Only a failed session or a complete lack of fonts stops the start. Missing assets are logged,
// and the answer is still true.
bool DesktopHost::readyToStart() {
  m_failure = m_session.failure;
  if (!m_failure.empty() || !fontsUsable()) return false;
  tellMissingAssets();
  return true;
}

void DesktopHost::openWindowOrSayWhy() {
  if (!openWindow()) m_failure = std::string("cannot open the game's window: ") + SDL_GetError();
}

bool DesktopHost::started(bool launched) {
  titleWindow();
  // The general message is used only when no earlier step has left a more precise one.
  if (m_failure.empty() && !launched) m_failure = "the game did not start";
  return m_failure.empty();
}

// An empty chain is fatal, since no text could be drawn; a script that no font covers only gets a
// notice.
bool DesktopHost::fontsUsable() {
  const std::vector<FontFace>& chain = m_fonts.chain(kTextFont);
  if (chain.empty()) {
    m_failure =
        "no usable font found: install fonts-liberation2, fonts-dejavu-core and fonts-noto-cjk "
        "(sudo apt-get install fonts-liberation2 fonts-dejavu-core fonts-noto-cjk)";
    return false;
  }
  std::string lacking;
  std::string packages;
  for (const Coverage& coverage : kCoverage) {
    if (std::any_of(chain.begin(), chain.end(),
                    [&](const FontFace& face) { return m_fonts.provides(face, coverage.probe); }))
      continue;
    // When both probes fail, the notice names "Chinese and phonetic (IPA)" and the packages
    // "fonts-noto-cjk fonts-dejavu-core", ready to paste after an install command.
    lacking += (lacking.empty() ? "" : " and ") + std::string(coverage.what);
    packages += (packages.empty() ? "" : " ") + std::string(coverage.package);
  }
  if (!lacking.empty())
    noticeLog("no font has " + lacking + " letters, which show as empty boxes: install " + packages);
  return true;
}

void DesktopHost::tellMissingAssets() const {
  std::string missing;
  for (const std::string& file : shippedAssets())
    if (m_assets.existing(file).empty()) missing += (missing.empty() ? "" : ", ") + file;
  if (missing.empty()) return;
  const std::string where = m_assets.folder().empty() ? "no assets folder was found" : "not in " + m_assets.folder();
  noticeLog("missing game files (" + where + "): " + missing + "; the game plays without them");
}

bool DesktopHost::openWindow() {
  if (!m_session.failure.empty()) return false;
  // A repeated call makes no second window; it reports whether the existing one has a renderer.
  if (m_window) return m_renderer != nullptr;
  m_contextAttributes = GLView::glContextAttrs();
  requestContext(m_contextAttributes);
  SDL_Rect usable{};
  Size available;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
    available = {static_cast<float>(usable.w), static_cast<float>(usable.h)};
  const Size size = windowSizeFor(m_options.frame, available);
  m_window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                  static_cast<int>(size.height), SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
  return m_window && makeRenderer();
}

// Called for a new window and after each size change, because SDL invalidates the window's surface
// when the size changes and the software renderer draws straight into that surface. If it fails,
// m_renderer stays null and present() does nothing.
bool DesktopHost::makeRenderer() {
  // Textures belong to the renderer that made them.
  m_texts.clear();
  m_images.clearTextures();
  m_renderer.reset();
  SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
  if (surface) m_renderer.reset(SDL_CreateSoftwareRenderer(surface));
  // The new surface does not hold the last frame, so comparing with m_shown would leave areas
  // undrawn.
  m_redrawAll = true;
  return m_renderer != nullptr;
}

void DesktopHost::titleWindow() {
  if (GLView* view = Director::instance().openGLView(); view && m_window)
    SDL_SetWindowTitle(m_window.get(), view->name().c_str());
}

// Until the engine has a design size, the frame size from the options stands in, so that the
// mappings do not start from an empty size.
Size DesktopHost::designSize() const {
  const Size design = Director::instance().winSize();
  return design.width > 0 && design.height > 0 ? design : m_options.frame;
}

// For drawing, in the renderer's real pixels. On a high-density display these can outnumber the
// window's points, for example 1600 pixels across for 800 points.
ViewMapping DesktopHost::pixelMapping() const {
  int width = 0;
  int height = 0;
  if (m_renderer) SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
  return {designSize(), {static_cast<float>(width), static_cast<float>(height)}};
}

// For input, since SDL reports mouse positions in window points and not in pixels.
ViewMapping DesktopHost::pointMapping() const {
  int width = 0;
  int height = 0;
  if (m_window) SDL_GetWindowSize(m_window.get(), &width, &height);
  return {designSize(), {static_cast<float>(width), static_cast<float>(height)}};
}

int DesktopHost::run() {
  double deadline = secondsNow();
  m_clock.restart(deadline);
  while (!m_ended) {
    turn(secondsNow());
    if (m_ended) break;
    if (m_minimised) {
      // The null argument leaves the event in the queue for the next turn() to poll. A minimised
      // game thus takes about four turns a second, or wakes sooner when something happens.
      SDL_WaitEventTimeout(nullptr, 250);
      deadline = secondsNow();
      continue;
    }
    // Frames start at the engine's interval; after a stall the loop starts afresh from now.
    deadline = std::max(deadline + Director::instance().animationInterval(), secondsNow() - 0.05);
    // At 60 frames a second, a turn of 5 ms leaves about 11.7 ms, cut to 11 whole milliseconds.
    // After a stall of 2 s the deadline is only 0.05 s behind, so about three frames are caught up
    // without a delay instead of 120.
    const double wait = deadline - secondsNow();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  return 0;
}

// All waiting events are handled before the touches are taken, so the engine's step sees the
// latest input. m_ended is tested between the stages so that nothing more reaches the Director
// once the end is set.
void DesktopHost::turn(double now) {
  SDL_Event event;
  while (!m_ended && SDL_PollEvent(&event)) handle(event, now);
  for (const TouchBatch& batch : m_input.take()) {
    if (m_ended) break;
    Director::instance().handleTouches(batch.phase, batch.points);
  }
  if (m_ended) return;
  Director::instance().mainLoop(m_clock.step(now));
}

void DesktopHost::handle(const SDL_Event& event, double now) {
  if (event.type == SDL_QUIT) {  // the window closed, the desktop's quit, SIGINT or SIGTERM
    // The game is told before the loop is marked as ended, while its nodes still exist and can
    // save their counts.
    Director::instance().applicationWillQuit();
    m_ended = true;
    return;
  }
  m_input.handle(event, pointMapping());
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) m_redrawAll = true;
  if (event.type != SDL_WINDOWEVENT) return;
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) makeRenderer();
  // Here the window has lost its picture but the surface still has it, so copying the surface
  // again is enough and nothing needs redrawing.
  if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
      event.window.event == SDL_WINDOWEVENT_SHOWN)
    m_showAll = true;
  // Minimised and restored are the phone's background and foreground; the sound goes on.
  if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
    m_minimised = true;
    tellApplication(&Application::applicationDidEnterBackground);
  } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && m_minimised) {
    // SDL also sends "restored" when a maximised window shrinks back; testing m_minimised keeps
    // the background and foreground calls in pairs.
    m_minimised = false;
    m_clock.restart(now);
    tellApplication(&Application::applicationWillEnterForeground);
  }
}

void DesktopHost::drawFrame(const DrawList& frame) {
  if (!m_renderer) return;
  m_drawer.draw(m_renderer.get(), frame, pixelMapping());
  m_shown = frame;
  m_redrawAll = false;
}

void DesktopHost::showAll() {
  SDL_UpdateWindowSurface(m_window.get());
  m_showAll = false;
}

// Takes the cheapest of three ways: an unchanged frame draws nothing, a partly changed one redraws
// its damaged areas, and otherwise the whole frame is drawn. m_redrawAll rules out the first two,
// since m_shown then no longer describes the surface.
void DesktopHost::present(const DrawList& frame) {
  if (!m_renderer) return;
  if (!m_redrawAll && frame == m_shown) {
    ++m_presents.unchanged;
    if (m_showAll) showAll();
    return;
  }
  const ViewMapping mapping = pixelMapping();
  const SDL_Rect screen{0, 0, static_cast<int>(mapping.target.width), static_cast<int>(mapping.target.height)};
  const std::optional<std::vector<SDL_Rect>> damage =
      m_redrawAll ? std::nullopt : frameDamage(m_shown, frame, mapping, screen);
  // No value means that the whole frame must be drawn, whether forced by m_redrawAll or decided by
  // frameDamage(). An empty list is different: the frames differ, but no area needs drawing.
  if (!damage) {
    ++m_presents.whole;
    drawFrame(frame);
    showAll();
    return;
  }
  ++m_presents.partial;
  m_drawer.drawAreas(m_renderer.get(), frame, mapping, *damage);
  m_shown = frame;
  // A pending full copy already includes the areas just drawn, so they are not sent separately.
  if (m_showAll) {
    showAll();
  } else if (!damage->empty()) {
    SDL_UpdateWindowSurfaceRects(m_window.get(), damage->data(), static_cast<int>(damage->size()));
  }
}

Size DesktopHost::measureText(const TextStyle& style, const std::string& text) {
  return m_layouter.layout(style, text, 0).size();
}

std::string DesktopHost::writableDirectory() { return dataFolder(); }

std::time_t DesktopHost::calendarTime() { return std::time(nullptr); }

std::optional<Size> DesktopHost::imagePixelSize(const std::string& file) { return m_images.pixelSize(file); }

void DesktopHost::playBackgroundMusic(const std::string& file, bool loop) { m_sound.playMusic(file, loop); }

void DesktopHost::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  m_sound.playEffect(file, loop, pitch, pan, gain);
}

}  // namespace desktop
