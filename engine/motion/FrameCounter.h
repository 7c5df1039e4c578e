#pragma once

#include <cstdint>

namespace engine {

// Which frame the engine is in. Whatever starts while a frame is being stepped (an action run
// from a call-back, an update scheduled from an update) first runs in the frame after.
struct FrameCounter {
  std::uint64_t frame = 0;  // the frame being stepped, or the next one between frames
  bool stepping = false;
  std::uint64_t firstFrameForNewWork() const { return stepping ? frame + 1 : frame; }
};

}  // namespace engine
