/*
 * Plays one piece of music at a time and up to sixteen overlapping effects. The constructor tries
 * to open the device, and the play requests return at once if that failed. The current music is
 * freed when another replaces it, while effects stay loaded in a map until the destructor.
 */
#include "host/desktop/SoundPlayer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace desktop {

using namespace engine;

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 16;

// Standard error goes nowhere while it lives: the sound libraries write their own lines
// there when they look for a device that is not there, and one line of ours says it better.
class QuietStandardError {
 public:
  QuietStandardError() : m_saved(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirected only if the original was saved, since otherwise the destructor could not bring it
    // back.
    if (m_saved >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    if (m_saved < 0) return;
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int m_saved;
};

}  // namespace

SoundPlayer::SoundPlayer(const AssetLocator& assets) : m_assets(assets) {
  {
    // The inner block ends before the notice below, so standard error is restored by then.
    const QuietStandardError quiet;
    m_audioSystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (m_audioSystem) {
      Mix_Init(MIX_INIT_MP3);
      m_open = Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) == 0;
    }
  }
  if (m_open)
    Mix_AllocateChannels(kEffectChannels);
  else
    noticeLog("no sound device: playing without sound");
}

SoundPlayer::~SoundPlayer() {
  if (m_open) {
    // Playback stops before the music and chunks it reads are freed, and the device closes after
    // them.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  if (m_music) Mix_FreeMusic(m_music);
  for (auto& [file, chunk] : m_effects)
    if (chunk) Mix_FreeChunk(chunk);
  if (m_open) Mix_CloseAudio();
  // The subsystem has its own flag because it may have started although no device could be opened.
  if (m_audioSystem) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SoundPlayer::playMusic(const std::string& file, bool loop) {
  if (!m_open) return;
  // Music that has played to its end is not playing any more, so the same file then starts again.
  if (file == m_musicFile && musicPlaying()) return;
  Mix_HaltMusic();
  if (m_music) Mix_FreeMusic(m_music);
  m_musicFile = file;
  const std::string path = m_assets.existing(file);
  m_music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
  if (m_music) Mix_PlayMusic(m_music, loop ? -1 : 1);
}

bool SoundPlayer::musicPlaying() const { return m_open && m_music && Mix_PlayingMusic() != 0; }

void SoundPlayer::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
  if (!m_open) return;
  auto found = m_effects.find(file);
  if (found == m_effects.end()) {
    const std::string path = m_assets.existing(file);
    // A failed load is stored as null too, so the file is looked for only once.
    found = m_effects.emplace(file, path.empty() ? nullptr : Mix_LoadWAV(path.c_str())).first;
  }
  if (!found->second) return;
  const int channel = Mix_PlayChannel(-1, found->second, loop ? -1 : 0);
  // No channel was free: the new effect is dropped and those playing go on.
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  const float p = std::clamp(pan, -1.0f, 1.0f);
  const auto side = [](float share) { return static_cast<Uint8>(std::lround(255 * share)); };
  // Only the side away from the pan gets quieter: pan 0.5 gives left 128 and right 255, pan 0
  // gives both 255.
  Mix_SetPanning(channel, side(p > 0 ? 1 - p : 1), side(p < 0 ? 1 + p : 1));
}

}  // namespace desktop
