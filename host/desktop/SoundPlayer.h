#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "host/desktop/AssetLocator.h"

namespace desktop {

// Music and sound effects through SDL2_mixer. Without an audio device everything is silent:
// requests are accepted and nothing plays, which is no error.
class SoundPlayer {
 public:
  explicit SoundPlayer(const AssetLocator& assets);
  // It keeps the locator by reference: a temporary one would not outlive it.
  explicit SoundPlayer(AssetLocator&&) = delete;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool hasDevice() const { return m_open; }
  // Asking for the music that is already playing leaves it playing on from where it is (the
  // main menu asks at every visit, and the tune must not start over); another file replaces
  // it. Nothing but a new request stops it, so replacing a scene does not.
  void playMusic(const std::string& file, bool loop);
  bool musicPlaying() const;
  // Pan runs from -1 (left) to 1 (right), gain from 0 to 1. Effects play at their natural
  // pitch: the game asks for no other.
  void playEffect(const std::string& file, bool loop, float pitch, float pan, float gain);

 private:
  const AssetLocator& m_assets;
  bool m_audioSystem = false;
  bool m_open = false;
  Mix_Music* m_music = nullptr;
  std::string m_musicFile;
  std::map<std::string, Mix_Chunk*> m_effects;
};

}  // namespace desktop
