#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/TextStyle.h"
#include "engine/render/DrawList.h"

namespace engine {

// What the engine needs of the machine. Each host implements these; the engine never touches
// a window, a clock, a font file or a sound device itself.

class TextService {
 public:
  virtual ~TextService() = default;
  // The size of a text set on one line in design units, as drawing will lay it out.
  virtual Size measureText(const TextStyle& style, const std::string& text) = 0;
};

class ImageService {
 public:
  virtual ~ImageService() = default;
  // The image's size in pixels, or nothing when it is missing or unreadable.
  virtual std::optional<Size> imagePixelSize(const std::string& file) = 0;
};

class AudioService {
 public:
  virtual ~AudioService() = default;
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  virtual void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
};

class DisplayService {
 public:
  virtual ~DisplayService() = default;
  // The size in pixels of the surface that a new GL view covers.
  virtual Size frameSize() = 0;
  virtual void present(const DrawList& frame) = 0;
  // The engine was asked to end the app; the host decides what ending means.
  virtual void endApplication() = 0;
};

class SystemService {
 public:
  virtual ~SystemService() = default;
  // The folder for the app's own files, ending in '/'.
  virtual std::string writableDirectory() = 0;
  // The calendar time, in seconds since the epoch.
  virtual std::time_t calendarTime() = 0;
};

// The services in force. Until a host installs its own, quiet stand-ins answer (their
// writable folder is the system's temporary folder).
class Platform {
 public:
  static void install(TextService* text, ImageService* images, AudioService* audio, DisplayService* display,
                      SystemService* system);
  static void uninstall();
  static TextService& text();
  static ImageService& images();
  static AudioService& audio();
  static DisplayService& display();
  static SystemService& system();
};

}  // namespace engine
