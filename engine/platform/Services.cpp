/*
 * Routes the engine's text, image, audio and display calls to the services a host has installed.
 * All four pointers start at one shared quiet object and never become null, so the accessors need
 * no check. The pointers do not own the services: a host must keep its own alive until they are
 * replaced or uninstalled.
 */
#include "engine/platform/Services.h"

namespace engine {

namespace {
// Reports no size for any image, so Sprite::create() gives null while this is in force.
struct QuietPlatform final : TextService, ImageService, AudioService, DisplayService {
  Size measureText(const TextStyle&, const std::string&) override { return {}; }
  std::optional<Size> imagePixelSize(const std::string&) override { return std::nullopt; }
  void playBackgroundMusic(const std::string&, bool) override {}
  void playEffect(const std::string&, bool, float, float, float) override {}
  Size frameSize() override { return {1024, 768}; }
  void present(const DrawList&) override {}
  void endApplication() override {}
};

QuietPlatform g_quiet;
TextService* g_text = &g_quiet;
ImageService* g_images = &g_quiet;
AudioService* g_audio = &g_quiet;
DisplayService* g_display = &g_quiet;
}  // namespace

// Sets all four at once: a null argument puts the quiet service back, even where a host's was
// installed before.
void Platform::install(TextService* text, ImageService* images, AudioService* audio, DisplayService* display) {
  g_text = text ? text : &g_quiet;
  g_images = images ? images : &g_quiet;
  g_audio = audio ? audio : &g_quiet;
  g_display = display ? display : &g_quiet;
}

void Platform::uninstall() { install(nullptr, nullptr, nullptr, nullptr); }

TextService& Platform::text() { return *g_text; }
ImageService& Platform::images() { return *g_images; }
AudioService& Platform::audio() { return *g_audio; }
DisplayService& Platform::display() { return *g_display; }

}  // namespace engine
