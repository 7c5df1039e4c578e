#pragma once

#include "engine/director/Application.h"

// The system's application: it hands the engine its GL context attributes, sets up the view
// and runs the first screen at launch, and stops drawing while the app is in the background.
class AppDelegate : private engine::Application {
 public:
  AppDelegate() = default;
  ~AppDelegate() override;

 private:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void initGLContextAttrs() override;
};
