#pragma once

#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Services.h"

namespace headless {

// The host for tests: no window, a virtual clock stepped in whole frames, touches injected at
// design coordinates, text sizes and images that the test sets, a fresh writable directory,
// and every log line, sound and request to end recorded. One at a time.
class HeadlessHost final : public engine::SystemService,
                           public engine::TextService,
                           public engine::ImageService,
                           public engine::AudioService,
                           public engine::DisplayService {
 public:
  static constexpr engine::Size kDefaultTextSize{20, 20};

  explicit HeadlessHost(engine::Size frame = {1024, 768});
  ~HeadlessHost() override;
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // --- start-up
  // Starts the system the way a phone host does (start hook, GL attributes, surface, launch).
  bool start(void* nativeEnvironment = nullptr) {
    return engine::startApplication(nativeEnvironment, [] {});
  }
  void setFrameSize(engine::Size frame) { m_frame = frame; }
  // For tests without the system: a view of the frame size with this design resolution.
  void openView(engine::Size design = {1024, 768});

  // --- the clock
  void stepFrames(int frames);
  // As many whole frames as `seconds` takes at the engine's frame interval.
  void advance(double seconds);

  // --- input, in design coordinates
  void touch(engine::TouchPhase phase, const std::vector<engine::TouchPoint>& points);
  void tap(engine::Vec2 point, int id = 1);
  // The user ends the app from outside (the window closed, a signal), as a desktop does.
  void quit();

  // --- text and images
  void setTextSize(const std::string& font, float size, const std::string& text, engine::Size measured);
  void setImage(const std::string& file, engine::Size pixels) { m_images[file] = pixels; }

  // --- what happened
  struct AudioCall {
    bool music;
    std::string file;
    bool loop;
    float pitch, pan, gain;
  };
  const std::vector<AudioCall>& audioCalls() const { return m_audio; }
  const std::vector<engine::LogLine>& logLines() const { return m_log; }
  int endRequests() const { return m_endRequests; }
  const engine::DrawList& lastFrame() const { return m_lastFrame; }
  const std::string& writableDirectory() const { return m_directory; }

  // --- the services
  engine::Size measureText(const engine::TextStyle& style, const std::string& text) override;
  std::optional<engine::Size> imagePixelSize(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  engine::Size frameSize() override { return m_frame; }
  void present(const engine::DrawList& frame) override { m_lastFrame = frame; }
  void endApplication() override { ++m_endRequests; }
  std::string writableDirectory() override { return m_directory; }
  std::time_t calendarTime() override { return std::time(nullptr); }

 private:
  engine::Size m_frame;
  std::map<std::tuple<std::string, float, std::string>, engine::Size> m_textSizes;
  std::map<std::string, engine::Size> m_images;
  std::vector<AudioCall> m_audio;
  std::vector<engine::LogLine> m_log;
  int m_endRequests = 0;
  engine::DrawList m_lastFrame;
  std::string m_directory;
};

}  // namespace headless
