#pragma once

namespace engine {

// The system's application: the engine calls it when the app is launched, goes to the
// background and comes back. The newest one constructed is the running application.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  static Application* instance();
  // Applications alive right now, for checks that a replaced one was destroyed.
  static int liveCount();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // Asked before the GL surface is made.
  virtual void initGLContextAttrs() {}
};

}  // namespace engine

// The start hook: every host calls it first, with an opaque pointer to its native
// environment. The system defines it.
extern "C" void quilloryAppStart(void* nativeEnvironment);

namespace engine {

// The order in which every host starts the system: the start hook, the GL context attribute
// request, the GL surface (made by `makeSurface`), then launch.
// Before them, what an interrupted save left in the writable folder is cleared away.
void clearInterruptedSaves();

template <class MakeSurface>
bool startApplication(void* nativeEnvironment, MakeSurface&& makeSurface) {
  clearInterruptedSaves();
  quilloryAppStart(nativeEnvironment);
  Application* app = Application::instance();
  if (!app) return false;
  app->initGLContextAttrs();
  makeSurface();
  return app->applicationDidFinishLaunching();
}

}  // namespace engine
