#pragma once

#include <climits>

namespace game {

// Counts one more, holding at the largest int instead of overflowing: a long-lived progress
// file must never wrap a count round to a negative.
inline void countUp(int& counter) {
  if (counter < INT_MAX) ++counter;
}

}  // namespace game
