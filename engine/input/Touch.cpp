/*
 * Answers which touches of an event are already claimed, and picks a listener's handler for a
 * phase.
 */
#include "engine/input/Touch.h"

#include <algorithm>

namespace engine {

// Touches are compared by address, not by id, so a claim must name the same Touch object.
bool TouchEvent::isClaimed(const Touch* touch) const {
  return std::find(m_claimed.begin(), m_claimed.end(), touch) != m_claimed.end();
}

TouchListener* TouchListener::create() { return static_cast<TouchListener*>((new TouchListener)->autorelease()); }

const TouchHandler& TouchListener::handlerFor(TouchPhase phase) const {
  switch (phase) {
    case TouchPhase::Began:
      return onTouchesBegan;
    case TouchPhase::Moved:
      return onTouchesMoved;
    case TouchPhase::Ended:
      return onTouchesEnded;
    case TouchPhase::Cancelled:
      break;
  }
  return onTouchesCancelled;
}

}  // namespace engine
