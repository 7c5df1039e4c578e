/*
 * Steps per-frame updates and interval call-backs from a single list, for nodes that are running
 * and not paused. Each update first collects the ids, then looks each entry up again just before
 * running it, so call-backs may schedule and unschedule freely. Interval entries add up frame
 * times until their interval is reached.
 */
#include "engine/motion/Scheduler.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace engine {

// Runs in destructors, so it allocates nothing. Each call-back is destroyed on its own, with its
// entry already dead, in case destroying it releases a node that unschedules itself.
template <class Which>
void Scheduler::erase(Which which) {
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    if (!m_entries[i].target || !which(m_entries[i])) continue;
    m_entries[i].target = nullptr;
    const std::function<void(float)> dying = std::move(m_entries[i].step);
  }
  m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.target; }),
                  m_entries.end());
}

void Scheduler::scheduleUpdate(Node* target) {
  // A node has at most one per-frame update; asking again changes nothing.
  if (!target || hasUpdate(target)) return;
  m_entries.push_back({m_nextId++, target, true, {}, 0, 0, m_frames.firstFrameForNewWork()});
}

void Scheduler::unscheduleUpdate(Node* target) {
  erase([target](const Entry& e) { return e.target == target && e.perFrame; });
}

// A node may hold several of these at once. An interval of 0 fires in each frame the node is
// stepped.
void Scheduler::schedule(Node* target, std::function<void(float)> step, float interval) {
  if (!target || !step) return;
  m_entries.push_back({m_nextId++, target, false, std::move(step), interval, 0, m_frames.firstFrameForNewWork()});
}

void Scheduler::unscheduleAll(Node* target) {
  erase([target](const Entry& e) { return e.target == target; });
}

bool Scheduler::hasUpdate(const Node* target) const {
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [target](const Entry& e) { return e.target == target && e.perFrame; });
}

std::vector<Node*> Scheduler::targets() const {
  std::vector<Node*> nodes;
  for (const Entry& e : m_entries) nodes.push_back(e.target);
  return nodes;
}

void Scheduler::runEntry(std::uint64_t id, double elapsed) {
  auto found = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
  // The id is gone if an earlier call-back in this frame unscheduled it.
  if (found == m_entries.end() || found->firstFrame > m_frames.frame) return;
  // Holds the node through its own call-back, which may drop the last other reference.
  RefPtr<Node> target(found->target);
  // Returns before any time is added, so time spent paused does not count towards the interval.
  if (!target->isRunning() || target->isPaused()) return;
  if (found->perFrame) {
    target->update(static_cast<float>(elapsed));
    return;
  }
  found->waited += elapsed;
  // With an interval of 0.5 and frames of 0.2, the third frame reaches 0.6 and the call-back gets
  // 0.6. Waiting restarts from zero: the extra 0.1 is not carried over, and a long frame still
  // makes one call.
  if (found->waited < found->interval) return;
  const float waited = static_cast<float>(found->waited);
  // Reset before the call, because the step may change m_entries and leave found dangling.
  found->waited = 0;
  const std::function<void(float)> step = found->step;  // the step may unschedule itself
  step(waited);
}

void Scheduler::update(double elapsed) {
  std::vector<std::uint64_t> perFrame, intervals;
  for (const Entry& e : m_entries) (e.perFrame ? perFrame : intervals).push_back(e.id);
  for (std::uint64_t id : perFrame) runEntry(id, elapsed);
  for (std::uint64_t id : intervals) runEntry(id, elapsed);
}

void Scheduler::clear() {
  // Moved to a local first, so call-backs are destroyed while m_entries is already empty.
  std::vector<Entry> all = std::move(m_entries);
  m_entries.clear();
}

}  // namespace engine
