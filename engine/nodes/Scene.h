#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of a screen. It covers the whole design area.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

}  // namespace engine
