#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/motion/FrameCounter.h"

namespace engine {

class Node;

// Per-frame updates and interval schedules of nodes that are in the running scene and not
// paused. Each frame runs the per-frame updates first, then the interval schedules, both in
// the order in which they were made.
class Scheduler {
 public:
  explicit Scheduler(const FrameCounter& frames) : m_frames(frames) {}

  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  void schedule(Node* target, std::function<void(float)> step, float interval);
  void unscheduleAll(Node* target);
  bool hasUpdate(const Node* target) const;
  // Every node that has an update or a schedule, in the order they were made.
  std::vector<Node*> targets() const;
  void update(double elapsed);
  void clear();

 private:
  struct Entry {
    std::uint64_t id;
    Node* target;
    bool perFrame;
    std::function<void(float)> step;
    float interval;
    double waited;
    std::uint64_t firstFrame;
  };
  void runEntry(std::uint64_t id, double elapsed);
  template <class Which>
  void erase(Which which);

  const FrameCounter& m_frames;
  std::vector<Entry> m_entries;
  std::uint64_t m_nextId = 1;
};

}  // namespace engine
