#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"

namespace engine {

// A node as large as the design area, placed by its lower-left corner, with touch handlers
// that subclasses override.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

  virtual void onTouchesBegan(const std::vector<Touch*>& touches, TouchEvent* event);
  virtual void onTouchesMoved(const std::vector<Touch*>& touches, TouchEvent* event);
  virtual void onTouchesEnded(const std::vector<Touch*>& touches, TouchEvent* event);
  virtual void onTouchesCancelled(const std::vector<Touch*>& touches, TouchEvent* event);

  // The layer's touch switch: on, the four handlers above receive the scene's touches.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return static_cast<bool>(m_touchListener); }
  // A listener whose handlers are this layer's four, not yet bound to anything.
  TouchListener* makeTouchListener();

 private:
  RefPtr<TouchListener> m_touchListener;
};

}  // namespace engine
