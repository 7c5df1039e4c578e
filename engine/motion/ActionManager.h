#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/motion/Action.h"
#include "engine/motion/FrameCounter.h"

namespace engine {

class Node;

// Runs the actions of every node that is in the running scene and not paused. A node may be
// removed, stopped or replaced from inside one of its own actions' call-backs.
class ActionManager {
 public:
  explicit ActionManager(const FrameCounter& frames) : m_frames(frames) {}

  void addAction(Action* action, Node* target);
  void removeAllActionsFromTarget(Node* target);
  std::size_t actionCount(const Node* target) const;
  // Every node that has actions, in the order in which they got their first.
  std::vector<Node*> targets() const;
  void update(double elapsed);
  void clear();

 private:
  struct Running {
    RefPtr<Action> action;
    std::uint64_t firstFrame;
  };
  struct Entry {
    Node* target;
    std::vector<Running> actions;
  };
  std::vector<Entry>::iterator entryOf(const Node* target);
  Entry* find(const Node* target);
  const Entry* find(const Node* target) const;
  void forget(Node* target, const Action* action);

  const FrameCounter& m_frames;
  std::vector<Entry> m_entries;  // in the order in which targets got their first action
};

}  // namespace engine
