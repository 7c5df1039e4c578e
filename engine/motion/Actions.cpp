/*
 * Interval actions note the node's state in begin and set new values from the progress in apply,
 * while composite actions start and advance other actions on the same node. Time a finished step
 * did not use comes back from advance and goes to the next step, so no time is lost between steps.
 * A call-back may stop the composite that is running it, so composites look at m_target again
 * after advancing a child. Each create returns an autoreleased action, which the caller must
 * retain to keep.
 */
#include "engine/motion/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

namespace {
template <class T>
T* made(T* action) {
  action->autorelease();
  return action;
}

std::vector<RefPtr<Action>> held(const std::vector<Action*>& actions) { return {actions.begin(), actions.end()}; }

float between(float from, float to, double progress) {
  // At the end the target value is returned as it is, so rounding in the sum cannot leave the node
  // slightly off.
  return progress >= 1 ? to : static_cast<float>(from + (static_cast<double>(to) - from) * progress);
}
}  // namespace

MoveTo* MoveTo::create(double duration, Vec2 destination) { return made(new MoveTo(duration, destination)); }

void MoveTo::begin() {
  m_origin = m_lastSet = m_target->position();
  m_driftX = m_driftY = 0;
}

void MoveTo::apply(double progress) {
  // What moved the node since our last step (another move, a setPosition) is kept.
  const Vec2 now = m_target->position();
  // Drift gathers what others added since the last step. Moving from 0 to 100, if the last step
  // set 40 and the node now stands at 50, drift becomes 10; at progress 0.5 the node goes to 60,
  // and it ends at 110.
  m_driftX += static_cast<double>(now.x) - m_lastSet.x;
  m_driftY += static_cast<double>(now.y) - m_lastSet.y;
  const float pathX = between(m_origin.x, m_destination.x, progress);
  const float pathY = between(m_origin.y, m_destination.y, progress);
  m_lastSet = {static_cast<float>(pathX + m_driftX), static_cast<float>(pathY + m_driftY)};
  m_target->setPosition(m_lastSet);
}

ScaleTo* ScaleTo::create(double duration, float scale) { return made(new ScaleTo(duration, scale)); }

void ScaleTo::begin() {
  // The axes are remembered apart, so a node stretched unevenly still reaches the same scale on
  // both.
  m_fromX = m_target->scaleX();
  m_fromY = m_target->scaleY();
}

void ScaleTo::apply(double progress) {
  m_target->setScaleX(between(m_fromX, m_toX, progress));
  m_target->setScaleY(between(m_fromY, m_toY, progress));
}

RotateBy* RotateBy::create(double duration, float degrees) { return made(new RotateBy(duration, degrees)); }

void RotateBy::begin() { m_from = m_target->rotation(); }

void RotateBy::apply(double progress) {
  // Reckoned from the starting angle, not the current one, so a rotation set from outside during
  // the action is overwritten, unlike a position under MoveTo.
  m_target->setRotation(static_cast<float>(m_from + static_cast<double>(m_degrees) * progress));
}

Blink* Blink::create(double duration, int times) { return made(new Blink(duration, times)); }

void Blink::begin() { m_wasVisible = m_target->isVisible(); }

void Blink::apply(double progress) {
  if (progress >= 1 || m_times <= 0) {
    m_target->setVisible(m_wasVisible);
    return;
  }
  const double slice = 1.0 / m_times;
  // Each slice is hidden in its first half and shown in its second. With two blinks a slice is
  // 0.5, so progress 0.2 hides the node and 0.3 shows it.
  m_target->setVisible(std::fmod(progress, slice) > slice / 2);
}

void Blink::stop() {
  // Cut short in a hidden half, the node would stay hidden. This must come before the base call,
  // which clears m_target.
  if (m_target && !m_done) m_target->setVisible(m_wasVisible);
  IntervalAction::stop();
}

FadeOut* FadeOut::create(double duration) { return made(new FadeOut(duration)); }

void FadeOut::begin() { m_from = m_target->opacity(); }

void FadeOut::apply(double progress) {
  // Rounds to the nearest step instead of cutting off: halfway from 255 is 127.5, which becomes
  // 128.
  m_target->setOpacity(static_cast<std::uint8_t>(std::lround(between(m_from, 0, progress))));
}

Repeat* Repeat::create(Action* action, int times) { return made(new Repeat(action, times)); }

void Repeat::start(Node* target) {
  Action::start(target);
  m_finished = 0;
  m_running = false;
  // With no runs to make it is done at once, and advance hands back all its time without starting
  // the child.
  if (m_times <= 0) m_done = true;
}

// One call can finish several runs. Three runs of 0.4 seconds given 1.0 leave 0.6 after the first
// and 0.2 after the second; the third uses that 0.2 and goes on next frame.
double Repeat::advance(double elapsed) {
  while (!m_done) {
    if (!m_running) {
      m_action->start(m_target);
      m_running = true;
    }
    elapsed = m_action->advance(elapsed);
    if (!m_target || !m_action->isDone()) return 0;
    m_running = false;
    if (++m_finished == m_times) m_done = true;
  }
  return elapsed;
}

void Repeat::stop() {
  m_action->stop();
  Action::stop();
}

Sequence* Sequence::create(std::vector<Action*> actions) { return made(new Sequence(std::move(actions))); }

Sequence::Sequence(std::vector<Action*> actions) : m_actions(held(actions)) {}

void Sequence::start(Node* target) {
  Action::start(target);
  m_current = 0;
  m_running = false;
  if (m_actions.empty()) m_done = true;
}

// Steps start only when their turn comes, so each begins from where the last left the node. With
// steps of 0.5 and 1 second, a frame of 0.7 ends the first and gives 0.2 to the second. A step
// without duration passes its time on, so its successor runs in the same frame.
double Sequence::advance(double elapsed) {
  while (!m_done) {
    // Keep the step alive: its call-back may stop this sequence and drop the last reference.
    RefPtr<Action> step = m_actions[m_current];
    if (!m_running) {
      step->start(m_target);
      m_running = true;
    }
    elapsed = step->advance(elapsed);
    if (!m_target || !step->isDone()) return 0;
    m_running = false;
    if (++m_current == m_actions.size()) m_done = true;
  }
  return elapsed;
}

void Sequence::stop() {
  // Only the current step can be under way; later ones have not been started in this run.
  if (m_running && m_current < m_actions.size()) m_actions[m_current]->stop();
  Action::stop();
}

double Sequence::duration() const {
  double total = 0;
  for (const RefPtr<Action>& a : m_actions) total += a->duration();
  return total;
}

Spawn* Spawn::create(std::vector<Action*> actions) { return made(new Spawn(std::move(actions))); }

Spawn::Spawn(std::vector<Action*> actions) : m_actions(held(actions)) {}

void Spawn::start(Node* target) {
  Action::start(target);
  m_elapsed = 0;
  for (const RefPtr<Action>& a : m_actions) a->start(target);
  // An empty spawn is done at once, since all_of holds for an empty range.
  m_done = std::all_of(m_actions.begin(), m_actions.end(), [](const RefPtr<Action>& a) { return a->isDone(); });
}

double Spawn::advance(double elapsed) {
  m_elapsed += elapsed;
  const std::vector<RefPtr<Action>> parts = m_actions;
  for (const RefPtr<Action>& part : parts) {
    if (!part->isDone()) part->advance(elapsed);
    if (!m_target) return 0;
  }
  m_done = std::all_of(parts.begin(), parts.end(), [](const RefPtr<Action>& a) { return a->isDone(); });
  // The rest is taken from the total time, as parts may end in different frames. With parts of 1
  // and 2 seconds, frames of 1.5 and 0.7 add up to 2.2 and leave 0.2. The max covers a part that
  // ended just early within the time tolerance.
  return m_done ? std::max(0.0, m_elapsed - duration()) : 0;
}

void Spawn::stop() {
  for (const RefPtr<Action>& a : m_actions)
    if (!a->isDone()) a->stop();
  Action::stop();
}

double Spawn::duration() const {
  double longest = 0;
  for (const RefPtr<Action>& a : m_actions) longest = std::max(longest, a->duration());
  return longest;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) { return made(new CallFuncN(std::move(callback))); }

double CallFuncN::advance(double elapsed) {
  // Set before the call, so the action already counts as finished for whatever the call-back does.
  m_done = true;
  if (m_callback) m_callback(m_target);
  return elapsed;
}

}  // namespace engine
