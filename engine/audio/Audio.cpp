/*
 * Passes each request, with its arguments unchanged, to the audio service that Platform::audio()
 * returns for that call.
 */
#include "engine/audio/Audio.h"

#include "engine/platform/Services.h"

namespace engine {

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  Platform::audio().playBackgroundMusic(file, loop);
}

void Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  Platform::audio().playEffect(file, loop, pitch, pan, gain);
}

}  // namespace engine
