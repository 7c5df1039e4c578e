#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/director/ViewMapping.h"
#include "engine/input/TouchDispatcher.h"

namespace desktop {

struct TouchBatch {
  engine::TouchPhase phase;
  std::vector<engine::TouchPoint> points;
};

// Turns the mouse and fingers into engine touches: press began, drag moved, release ended,
// and a touch cut off by the window losing focus cancelled. Mouse events that SDL makes up
// from touches are ignored, so one tap is one touch; touches of one kind that arrive together
// make one event.
class InputTranslator {
 public:
  // `window` maps the window's points (the space of mouse and finger positions) to the design area.
  void handle(const SDL_Event& event, const engine::ViewMapping& window);
  void cancelAll();
  // The touch events gathered since the last call, oldest first.
  std::vector<TouchBatch> take();
  std::size_t activeTouches() const { return m_active.size(); }

 private:
  // A mouse (false) or a finger (true) and SDL's id for it.
  using Source = std::pair<bool, std::int64_t>;
  void began(Source source, engine::Vec2 location);
  void changed(engine::TouchPhase phase, Source source, engine::Vec2 location);
  void append(engine::TouchPhase phase, engine::TouchPoint point);

  std::map<Source, engine::TouchPoint> m_active;
  std::vector<TouchBatch> m_pending;
};

}  // namespace desktop
