#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace engine {

namespace {
void collectInDrawOrder(Node* node, std::vector<Node*>& out) {
  out.push_back(node);
  for (const RefPtr<Node>& child : node->children()) collectInDrawOrder(child.get(), out);
}
}  // namespace

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
  if (listener && node) m_bindings.push_back({RefPtr<TouchListener>(listener), node});
}

// Runs in destructors, so it allocates nothing. Each listener is let go on its own, with its
// binding already dead, in case letting it go releases a node that unbinds itself.
void TouchDispatcher::removeListenersFor(const Node* node) {
  for (std::size_t i = 0; i < m_bindings.size(); ++i) {
    if (m_bindings[i].node != node) continue;
    m_bindings[i].node = nullptr;
    const RefPtr<TouchListener> dying = std::move(m_bindings[i].listener);
  }
  m_bindings.erase(std::remove_if(m_bindings.begin(), m_bindings.end(), [](const Binding& b) { return !b.node; }),
                   m_bindings.end());
}

std::size_t TouchDispatcher::listenerCount(const Node* node) const {
  return static_cast<std::size_t>(
      std::count_if(m_bindings.begin(), m_bindings.end(), [node](const Binding& b) { return b.node == node; }));
}

void TouchDispatcher::dispatch(Node* scene, TouchPhase phase, const std::vector<TouchPoint>& points) {
  std::vector<Touch> held;
  held.reserve(points.size());
  for (const TouchPoint& p : points) held.emplace_back(p.id, p.location);
  std::vector<Touch*> touches;
  for (Touch& t : held) touches.push_back(&t);

  if (scene && !touches.empty()) {
    // Who listens is fixed when the event starts: listeners made by a handler wait for the next.
    std::vector<Node*> order;
    collectInDrawOrder(scene, order);
    std::vector<std::pair<RefPtr<TouchListener>, RefPtr<Node>>> receivers;
    for (auto node = order.rbegin(); node != order.rend(); ++node)
      for (auto b = m_bindings.rbegin(); b != m_bindings.rend(); ++b)
        if (b->node == *node) receivers.emplace_back(b->listener, b->node);

    TouchEvent event(phase);
    for (auto& [listener, node] : receivers) {
      const bool stillBound = std::any_of(m_bindings.begin(), m_bindings.end(), [&](const Binding& b) {
        return b.listener.get() == listener.get() && b.node == node.get();
      });
      if (!stillBound || !node->isRunning()) continue;
      std::vector<Touch*> unclaimed;
      for (Touch* t : touches)
        if (!event.isClaimed(t)) unclaimed.push_back(t);
      if (unclaimed.empty()) break;
      if (const TouchHandler& handler = listener->handlerFor(phase)) handler(unclaimed, &event);
    }
  }
}

void TouchDispatcher::clear() {
  std::vector<Binding> all = std::move(m_bindings);
  m_bindings.clear();
}

}  // namespace engine
