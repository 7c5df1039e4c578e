/*
 * Turns SDL mouse, finger and window events into batches of touches in design coordinates. Each
 * event ends up as a began, moved, ended or cancelled touch, checked against the map of touches in
 * progress and then appended to the pending list. The caller collects that list with take(), which
 * leaves the touches in progress as they are, so a drag can span several calls.
 */
#include "host/desktop/InputTranslator.h"

#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

Vec2 mousePoint(int x, int y, const ViewMapping& window) {
  return window.toDesign({static_cast<float>(x), static_cast<float>(y)});
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& finger, const ViewMapping& window) {
  // SDL gives finger positions as fractions of the window, unlike the mouse: 0.5 on a target 800
  // wide becomes 400 before the mapping.
  return window.toDesign({finger.x * window.target.width, finger.y * window.target.height});
}
}  // namespace

void InputTranslator::handle(const SDL_Event& event, const ViewMapping& window) {
  const Source mouse{false, 0};
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        began(mouse, mousePoint(event.button.x, event.button.y, window));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        changed(TouchPhase::Moved, mouse, mousePoint(event.motion.x, event.motion.y, window));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        changed(TouchPhase::Ended, mouse, mousePoint(event.button.x, event.button.y, window));
      break;
    case SDL_FINGERDOWN:
      began({true, event.tfinger.fingerId}, fingerPoint(event.tfinger, window));
      break;
    case SDL_FINGERMOTION:
      changed(TouchPhase::Moved, {true, event.tfinger.fingerId}, fingerPoint(event.tfinger, window));
      break;
    case SDL_FINGERUP:
      changed(TouchPhase::Ended, {true, event.tfinger.fingerId}, fingerPoint(event.tfinger, window));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        cancelAll();
      break;
    default:
      break;
  }
}

void InputTranslator::cancelAll() {
  for (const auto& [source, point] : m_active) append(TouchPhase::Cancelled, point);
  m_active.clear();
}

std::vector<TouchBatch> InputTranslator::take() { return std::exchange(m_pending, {}); }

void InputTranslator::began(Source source, Vec2 location) {
  if (m_active.count(source)) return;
  // The smallest id that no touch in progress holds.
  int id = 0;
  while (std::any_of(m_active.begin(), m_active.end(), [id](const auto& entry) { return entry.second.id == id; })) ++id;
  // With ids 0 and 1 held and 0 released, the next press gets 0 again while the other finger keeps
  // 1.
  const TouchPoint point{id, location};
  m_active.emplace(source, point);
  append(TouchPhase::Began, point);
}

void InputTranslator::changed(TouchPhase phase, Source source, Vec2 location) {
  auto found = m_active.find(source);
  // A source with no touch in progress is ignored. After cancelAll() a button or finger still held
  // down therefore sends nothing more until it is pressed anew.
  if (found == m_active.end()) return;
  if (phase == TouchPhase::Moved && found->second.location == location) return;
  found->second.location = location;
  append(phase, found->second);
  if (phase == TouchPhase::Ended) m_active.erase(found);
}

void InputTranslator::append(TouchPhase phase, TouchPoint point) {
  // Only the newest batch may take the point, which keeps the phases in order: a press, release
  // and press of id 0 stay three batches. Two fingers moving in turn share one Moved batch, where
  // a second move of the same finger overwrites its location.
  if (!m_pending.empty() && m_pending.back().phase == phase) {
    std::vector<TouchPoint>& points = m_pending.back().points;
    auto same = std::find_if(points.begin(), points.end(), [&](const TouchPoint& p) { return p.id == point.id; });
    if (same == points.end()) {
      points.push_back(point);
      return;
    }
    if (phase == TouchPhase::Moved) {
      same->location = point.location;
      return;
    }
  }
  m_pending.push_back({phase, {point}});
}

}  // namespace desktop
