#pragma once

#include <algorithm>
#include <optional>

namespace desktop {

// The time that each frame steps the engine by, read from the host's clock.
class FrameClock {
 public:
  // A frame that took longer (a stall, a dragged window) steps the game by this much only.
  static constexpr double kLongestStep = 0.1;

  // Seconds since the previous step, at most kLongestStep; the first step is 0.
  float step(double now) {
    const double elapsed = m_last ? now - *m_last : 0;
    m_last = now;
    return static_cast<float>(std::clamp(elapsed, 0.0, kLongestStep));
  }
  // Forgets the time since the previous step (after being minimised).
  void restart(double now) { m_last = now; }

 private:
  std::optional<double> m_last;
};

}  // namespace desktop
