#pragma once

#include <string>

namespace engine {

// Background music and sound effects, played by the host's audio service.
class Audio {
 public:
  static void playBackgroundMusic(const std::string& file, bool loop);
  static void playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                         float gain = 1.0f);
};

}  // namespace engine
