#pragma once

#include "engine/base/Ref.h"
#include "engine/nodes/Scene.h"

// The About screen: the game's features, the maker's picture growing to twice its size, and a
// way back to the main menu.
class CVostrelAbout : public engine::Scene {
 public:
  // Null when the scene cannot be built.
  static CVostrelAbout* createScene();
  bool init() override;

  // Back to a new main menu.
  void menuCallMainback(engine::Ref* sender);
};
