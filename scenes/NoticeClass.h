#pragma once

#include "engine/base/Ref.h"
#include "engine/nodes/Scene.h"

// The consent screen: the terms of use and privacy policy with agree and disagree. It comes at
// every start until the learner agrees.
class NoticeClass : public engine::Scene {
 public:
  // Null when the scene cannot be built.
  static NoticeClass* createScene();
  bool init() override;

  // Ends the app; nothing is written, so the next start asks again.
  void menuOpposeCallback(engine::Ref* sender);
  // Writes the consent marker and opens the main menu.
  void menuAgreeCallback(engine::Ref* sender);
};
