// The committed assets as the host reads them, and sound with a device and without one.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/desktop/ImageStore.h"
#include "host/desktop/SoundPlayer.h"
#include "tests/host/OffscreenHost.h"

namespace {

// Image pixels per design unit at a 768-high frame.
constexpr float kContentScale = 1024.0f / 480;

class Audio : public ::testing::Test {
 protected:
  explicit Audio(const char* driver) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE); }
  ~Audio() override { SDL_Quit(); }
  desktop::AssetLocator assets = hosttest::sourceAssets();
};

class WithADevice : public Audio {
 protected:
  WithADevice() : Audio("dummy") {}
};

// A real sound back end asked for a device that is not there.
class WithoutADevice : public Audio {
 protected:
  WithoutADevice() : Audio("alsa") { ::setenv("AUDIODEV", "no-such-card", 1); }
  ~WithoutADevice() override { ::unsetenv("AUDIODEV"); }
};

TEST_F(WithADevice, EverySoundOfTheGameDecodes) {
  desktop::SoundPlayer player(assets);
  ASSERT_TRUE(player.hasDevice());
  for (const char* file : {"BackMusic.mp3", "flower.mp3", "SendChar.mp3"}) {
    SCOPED_TRACE(file);
    Mix_Chunk* chunk = Mix_LoadWAV(assets.existing(file).c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    EXPECT_GT(chunk->alen, 0u);
    Mix_FreeChunk(chunk);
  }
}

TEST_F(WithADevice, MusicAskedForAgainGoesOnAndAMissingFileIsSilence) {
  desktop::SoundPlayer player(assets);
  player.playMusic("BackMusic.mp3", true);
  EXPECT_TRUE(player.musicPlaying());
  player.playMusic("BackMusic.mp3", true);
  EXPECT_TRUE(player.musicPlaying());
  player.playEffect("flower.mp3", false, 1.0f, -0.5f, 0.8f);
  player.playEffect("SendChar.mp3", false, 1.0f, 1.0f, 1.0f);
  player.playEffect("nowhere.mp3", false, 1.0f, 0.0f, 1.0f);
  player.playMusic("nowhere.mp3", true);
  EXPECT_FALSE(player.musicPlaying());
}

TEST_F(WithoutADevice, EveryRequestIsAcceptedAndNothingPlays) {
  desktop::SoundPlayer player(assets);
  EXPECT_FALSE(player.hasDevice());
  player.playMusic("BackMusic.mp3", true);
  player.playEffect("flower.mp3", true, 1.0f, 0.0f, 1.0f);
  EXPECT_FALSE(player.musicPlaying());
}

TEST(Images, TheFlowerIsAboutThirtyUnitsAndTheGrownPictureStaysBelowTheAboutText) {
  const desktop::AssetLocator assets = hosttest::sourceAssets();
  desktop::ImageStore images(assets);
  const std::optional<engine::Size> flower = images.pixelSize("xiaohonghua2.png");
  const std::optional<engine::Size> picture = images.pixelSize("vostrel.png");
  ASSERT_TRUE(flower && picture);
  EXPECT_NEAR(flower->width / kContentScale, 30, 3);
  EXPECT_EQ(picture->width, picture->height);
  // Centred at 0.3 of a 768-high screen and grown to twice its size, its top stays below the
  // feature text, which ends at 0.45 of the height.
  const float grownHalfHeight = picture->height / kContentScale;
  EXPECT_LT(768 * 0.3f + grownHalfHeight, 768 * 0.45f);
}

}  // namespace
