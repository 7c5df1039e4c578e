/*
 * Runs the engine without a window, under the caller's control. The host installs itself for every
 * platform role, answers text and image sizes from tables, and records log lines and sound
 * requests in lists. Time moves only through stepFrames() and advance(), which drive the
 * director's main loop. Director, platform and log sink are shared by the whole process, so only
 * one host can be in use at a time.
 */
#include "host/headless/HeadlessHost.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Runtime.h"
#include "engine/director/Director.h"

namespace headless {

using namespace engine;

HeadlessHost::HeadlessHost(Size frame) : m_frame(frame) {
  Director::instance().reset();
  Platform::install(this, this, this, this, this);
  setLogSink([this](const LogLine& line) { m_log.push_back(line); });

  std::string pattern = (std::filesystem::temp_directory_path() / "quillory-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place. If it fails, the directory stays empty and
  // the destructor has nothing to remove.
  if (::mkdtemp(pattern.data())) m_directory = pattern + "/";
}

void HeadlessHost::quit() { Director::instance().applicationWillQuit(); }

HeadlessHost::~HeadlessHost() {
  // The director is reset while this host is still installed, so whatever it lets go of can still
  // reach the platform.
  Director::instance().reset();
  Platform::uninstall();
  // The sink holds a pointer to this host and must not outlive it.
  setLogSink({});
  runtime::setTimeSource({});
  runtime::setSeedSink({});
  runtime::setRandomSource({});
  std::error_code ignored;
  if (!m_directory.empty()) std::filesystem::remove_all(m_directory, ignored);
}

void HeadlessHost::openView(Size design) {
  Director& director = Director::instance();
  director.setOpenGLView(GLView::createWithName("headless"));
  director.openGLView()->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::NoBorder);
}

void HeadlessHost::stepFrames(int frames) {
  Director& director = Director::instance();
  for (int i = 0; i < frames; ++i) director.mainLoop(director.animationInterval());
}

void HeadlessHost::advance(double seconds) {
  const double interval = Director::instance().animationInterval();
  // Part of a frame counts as a whole one, so 2.5 intervals run 3 frames. The small subtraction
  // keeps a rounding error such as 6.0000000001 from adding a seventh.
  stepFrames(static_cast<int>(std::ceil(seconds / interval - 1e-6)));
}

void HeadlessHost::touch(TouchPhase phase, const std::vector<TouchPoint>& points) {
  Director::instance().handleTouches(phase, points);
}

void HeadlessHost::tap(Vec2 point, int id) {
  touch(TouchPhase::Began, {{id, point}});
  touch(TouchPhase::Ended, {{id, point}});
}

void HeadlessHost::setTextSize(const std::string& font, float size, const std::string& text, Size measured) {
  m_textSizes[{font, size, text}] = measured;
}

Size HeadlessHost::measureText(const TextStyle& style, const std::string& text) {
  // Font, size and text must all match exactly what setTextSize() was given; otherwise the default
  // size is returned.
  auto found = m_textSizes.find({style.fontName, style.fontSize, text});
  return found == m_textSizes.end() ? kDefaultTextSize : found->second;
}

std::optional<Size> HeadlessHost::imagePixelSize(const std::string& file) {
  auto found = m_images.find(file);
  if (found == m_images.end()) return std::nullopt;
  return found->second;
}

void HeadlessHost::playBackgroundMusic(const std::string& file, bool loop) {
  // Music has no pitch, pan or gain of its own, so the neutral 1, 0 and 1 are recorded.
  m_audio.push_back({true, file, loop, 1, 0, 1});
}

void HeadlessHost::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  m_audio.push_back({false, file, loop, pitch, pan, gain});
}

}  // namespace headless
