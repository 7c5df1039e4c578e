#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger (or the mouse), in design coordinates with y upward.
class Touch {
 public:
  Touch(int id, Vec2 location) : m_id(id), m_location(location) {}
  int id() const { return m_id; }
  Vec2 location() const { return m_location; }

 private:
  int m_id;
  Vec2 m_location;
};

// One event: every touch that changed in one phase at the same moment. A listener may claim
// touches, and listeners below it in the scene then no longer see them.
class TouchEvent {
 public:
  explicit TouchEvent(TouchPhase phase) : m_phase(phase) {}
  TouchPhase phase() const { return m_phase; }
  void claim(const Touch* touch) { m_claimed.push_back(touch); }
  bool isClaimed(const Touch* touch) const;

 private:
  TouchPhase m_phase;
  std::vector<const Touch*> m_claimed;
};

using TouchHandler = std::function<void(const std::vector<Touch*>&, TouchEvent*)>;

// An all-at-once touch listener: each handler gets the event's whole list of touches.
class TouchListener : public Ref {
 public:
  static TouchListener* create();
  TouchHandler onTouchesBegan;
  TouchHandler onTouchesMoved;
  TouchHandler onTouchesEnded;
  TouchHandler onTouchesCancelled;
  const TouchHandler& handlerFor(TouchPhase phase) const;
};

}  // namespace engine
