#include "engine/motion/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times add up with rounding; an action that is this close to its end has ended.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void Action::start(Node* target) {
  m_target = target;
  m_done = false;
}

void IntervalAction::start(Node* target) {
  Action::start(target);
  m_elapsed = 0;
  begin();
}

double IntervalAction::advance(double elapsed) {
  m_elapsed += elapsed;
  const bool finished = m_elapsed >= m_duration - kTimeTolerance;
  apply(finished ? 1.0 : m_elapsed / m_duration);
  if (!finished) return 0;
  m_done = true;
  return std::max(0.0, m_elapsed - m_duration);
}

}  // namespace engine
