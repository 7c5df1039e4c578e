/*
 * Holds one pointer per service, through which the engine reaches the machine. Each pointer starts
 * at one shared quiet object and falls back to it, so the accessors dereference without a null
 * check. install() sets all five together, and uninstall() is the same call with nulls.
 */
#include "engine/platform/Services.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {
struct QuietPlatform final : TextService, ImageService, AudioService, DisplayService, SystemService {
  Size measureText(const TextStyle&, const std::string&) override { return {}; }
  std::optional<Size> imagePixelSize(const std::string&) override { return std::nullopt; }
  void playBackgroundMusic(const std::string&, bool) override {}
  void playEffect(const std::string&, bool, float, float, float) override {}
  Size frameSize() override { return {1024, 768}; }
  void present(const DrawList&) override {}
  void endApplication() override {}
  std::string writableDirectory() override {
    std::error_code ignored;
    // Appending an empty path adds the trailing separator that the interface promises: /tmp
    // becomes /tmp/. The error_code overload reports a failure without throwing.
    return (std::filesystem::temp_directory_path(ignored) / "").string();
  }
  std::time_t calendarTime() override { return std::time(nullptr); }
};

QuietPlatform g_quiet;
TextService* g_text = &g_quiet;
ImageService* g_images = &g_quiet;
AudioService* g_audio = &g_quiet;
DisplayService* g_display = &g_quiet;
SystemService* g_system = &g_quiet;
}  // namespace

// Only the addresses are kept, so a host's services must outlive their installation. A null
// argument brings back the quiet service instead of keeping the earlier one.
void Platform::install(TextService* text, ImageService* images, AudioService* audio, DisplayService* display,
                       SystemService* system) {
  g_text = text ? text : &g_quiet;
  g_images = images ? images : &g_quiet;
  g_audio = audio ? audio : &g_quiet;
  g_display = display ? display : &g_quiet;
  g_system = system ? system : &g_quiet;
}

void Platform::uninstall() { install(nullptr, nullptr, nullptr, nullptr, nullptr); }

TextService& Platform::text() { return *g_text; }
ImageService& Platform::images() { return *g_images; }
AudioService& Platform::audio() { return *g_audio; }
DisplayService& Platform::display() { return *g_display; }
SystemService& Platform::system() { return *g_system; }

}  // namespace engine
