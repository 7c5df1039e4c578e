// The desktop host when something is missing or the user leaves: no display, no fonts, no
// asset files, no sound device, and a game ended from outside that keeps its counts.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "game/QuilloryT.h"
#include "host/desktop/SoundPlayer.h"
#include "scenes/SelectionGlobals.h"
#include "tests/host/OffscreenHost.h"

namespace {

// Sets an environment variable (or removes it, for nullopt) and puts it back after.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (m_old)
      ::setenv(m_name, m_old->c_str(), 1);
    else
      ::unsetenv(m_name);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

// A fresh data folder with the consent given, and the notices that the host gives.
class DesktopFailures : public ::testing::Test {
 protected:
  DesktopFailures() {
    std::ofstream(data.path / "privacy.plist") << "";
    engine::setLogSink([this](const engine::LogLine& line) {
      if (line.notice) notices.push_back(line.text);
    });
  }
  ~DesktopFailures() override { engine::setLogSink({}); }

  // A fontconfig setup that knows only the fonts in `folder` (none when empty).
  ScopedVariable fontsFrom(const std::string& folder) {
    const std::filesystem::path file = data.path / "fonts.conf";
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<fontconfig>"
                        << (folder.empty() ? "" : "<dir>" + folder + "</dir>") << "<cachedir>"
                        << (data.path / "font-cache").string() << "</cachedir></fontconfig>\n";
    return ScopedVariable("FONTCONFIG_FILE", file.string());
  }
  bool noticed(const std::string& part) const {
    for (const std::string& line : notices)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  hosttest::TemporaryFolder data;
  ScopedVariable dataDir{"QUILLORY_DATA_DIR", data.path.string() + "/"};
  std::vector<std::string> notices;
};

TEST_F(DesktopFailures, NoUsableFontEndsTheStartNamingThePackages) {
  const ScopedVariable fonts = fontsFrom("");
  desktop::DesktopHost host(hosttest::offscreen(), hosttest::sourceAssets());
  ASSERT_FALSE(host.start());
  EXPECT_NE(host.failure().find("no usable font"), std::string::npos) << host.failure();
  for (const char* package : {"fonts-liberation2", "fonts-dejavu-core", "fonts-noto-cjk"})
    EXPECT_NE(host.failure().find(package), std::string::npos) << host.failure();
}

TEST_F(DesktopFailures, ALatinFontAloneStartsWithOneLineNamingTheChinesePackage) {
  const ScopedVariable fonts = fontsFrom("/usr/share/fonts/truetype/liberation2");
  desktop::DesktopHost host(hosttest::offscreen(), hosttest::sourceAssets());
  ASSERT_TRUE(host.start()) << host.failure();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(noticed("Chinese") && noticed("fonts-noto-cjk")) << notices[0];
}

TEST_F(DesktopFailures, MissingAssetFilesAreListedInOneLineAndTheGameStarts) {
  const hosttest::TemporaryFolder emptyAssets;
  desktop::DesktopHost host(hosttest::offscreen(), desktop::AssetLocator(emptyAssets.path.string()));
  ASSERT_TRUE(host.start()) << host.failure();
  ASSERT_EQ(notices.size(), 1u);
  for (const char* file : {"xiaohonghua2.png", "vostrel.png", "BackMusic.mp3", "flower.mp3", "SendChar.mp3"})
    EXPECT_TRUE(noticed(file)) << notices[0];
}

// Without a display SDL would fall back to a driver that shows nothing, and the game would run
// unseen; a driver that does not exist must be the reason given, not a later error.
TEST_F(DesktopFailures, NoDisplayOrNoSuchVideoDriverEndsTheStartSayingWhy) {
  const struct {
    std::optional<std::string> display, driver;
    const char* reason;
  } cases[] = {
      {std::nullopt, std::nullopt, "no display found"},
      {":99", "no-such-driver", "no-such-driver"},
  };
  for (const auto& c : cases) {
    const ScopedVariable display("DISPLAY", c.display), wayland("WAYLAND_DISPLAY", std::nullopt),
        driver("SDL_VIDEODRIVER", c.driver);
    desktop::HostOptions options = hosttest::offscreen();
    options.offscreen = false;
    desktop::DesktopHost host(options, hosttest::sourceAssets());
    ASSERT_FALSE(host.start()) << c.reason;
    EXPECT_NE(host.failure().find(c.reason), std::string::npos) << host.failure();
  }
}

// A real sound back end asked for a card that is not there says so in one line of its own.
TEST_F(DesktopFailures, NoSoundDeviceIsOnePlainLine) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
  const ScopedVariable card("AUDIODEV", "no-such-card");
  ::testing::internal::CaptureStderr();
  {
    const desktop::AssetLocator assets = hosttest::sourceAssets();
    const desktop::SoundPlayer player(assets);
    EXPECT_FALSE(player.hasDevice());
  }
  const std::string printed = ::testing::internal::GetCapturedStderr();
  SDL_Quit();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(notices, std::vector<std::string>{"no sound device: playing without sound"});
}

// SDL turns SIGTERM (and SIGINT, and a closed window) into its quit event.
TEST_F(DesktopFailures, TerminatedDuringAGameTheCountersAreSavedAsBackSavesThem) {
  desktop::DesktopHost host(hosttest::offscreen(), hosttest::sourceAssets());
  ASSERT_TRUE(host.start()) << host.failure();
  iGrade = 1;
  iLevel = 1;
  wordIndex = 0;
  strGrde = "Children";
  engine::Director::instance().replaceScene(QuilloryT::createScene());
  host.turn(0.0);
  ASSERT_FALSE(host.ended());
  const std::string progress = data.path.string() + "/IniQuillory.plist";
  ASSERT_FALSE(std::filesystem::exists(progress));

  std::raise(SIGTERM);
  host.turn(1.0 / 60);
  EXPECT_TRUE(host.ended());
  const engine::ValueMap saved = engine::FileUtils::readValueMap(progress);
  EXPECT_EQ(saved.size(), 4u);
  EXPECT_EQ(saved.count("strTotal"), 1u);
}

}  // namespace
