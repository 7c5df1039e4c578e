#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

struct TouchPoint {
  int id;
  Vec2 location;  // design coordinates
};

// Hands touch events to listeners bound to nodes of the running scene, the node drawn on top
// first (scene-graph priority). Listeners live and die with their nodes. Touches go on while
// the engine is paused.
class TouchDispatcher {
 public:
  void addListener(TouchListener* listener, Node* node);
  void removeListenersFor(const Node* node);
  std::size_t listenerCount(const Node* node) const;
  void dispatch(Node* scene, TouchPhase phase, const std::vector<TouchPoint>& points);
  void clear();

 private:
  struct Binding {
    RefPtr<TouchListener> listener;
    Node* node;
  };
  std::vector<Binding> m_bindings;
};

}  // namespace engine
