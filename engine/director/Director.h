#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/motion/ActionManager.h"
#include "engine/motion/FrameCounter.h"
#include "engine/motion/Scheduler.h"
#include "engine/render/DrawList.h"

namespace engine {

class Scene;

// Runs one scene at a time and steps the engine frame by frame, as the host's clock says.
// A frame: the host hands over the touches, then (unless paused) the updates, the interval
// schedules and the actions run, then the deferred releases are dropped and the scene drawn.
class Director {
 public:
  static Director& instance();

  // --- scenes
  void runWithScene(Scene* scene);
  // Takes effect at once: nothing of the old scene runs again, and it is let go at the end
  // of the frame (after the call-back that asked for the change has returned).
  void replaceScene(Scene* scene);
  Scene* runningScene() const { return m_running.get(); }

  // One flag for the whole engine: while set, no update, schedule or action runs in any
  // scene; menus, touches and sounds go on.
  void pause() { m_paused = true; }
  void resume() { m_paused = false; }
  bool isPaused() const { return m_paused; }

  // Asks the host to end the app.
  void end();
  // The host is about to end the app on the user's behalf (window closed, terminated): the
  // running scene hears of it first.
  void applicationWillQuit();
  // While stopped, the frame loop neither steps nor draws.
  void stopAnimation() { m_animating = false; }
  void startAnimation() { m_animating = true; }
  bool isAnimating() const { return m_animating; }
  void setAnimationInterval(float seconds) { m_interval = seconds; }
  float animationInterval() const { return m_interval; }

  // --- the surface
  GLView* openGLView() const { return m_view.get(); }
  void setOpenGLView(GLView* view) { m_view = view; }
  void setContentScaleFactor(float factor) { m_contentScale = factor; }
  float contentScaleFactor() const { return m_contentScale; }
  // The whole design area.
  Size winSize() const;
  Size visibleSize() const;
  Vec2 visibleOrigin() const;

  // --- the frame
  void handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
  // Steps one frame of `elapsed` seconds and draws it; returns false when the animation is
  // stopped and nothing was stepped.
  bool mainLoop(float elapsed);
  // The running scene as drawing steps, back to front.
  DrawList drawScene() const;
  const FrameCounter& frames() const { return m_frames; }

  ActionManager& actionManager() { return m_actions; }
  Scheduler& scheduler() { return m_scheduler; }
  TouchDispatcher& touchDispatcher() { return m_touches; }

  // Lets go of every scene, view, action and schedule and returns to the starting state.
  void reset();

 private:
  Director();
  void retire(RefPtr<Scene> scene);
  void dropReleases();

  FrameCounter m_frames;
  ActionManager m_actions{m_frames};
  Scheduler m_scheduler{m_frames};
  TouchDispatcher m_touches;

  RefPtr<Scene> m_running;
  std::vector<RefPtr<Scene>> m_retired;
  RefPtr<GLView> m_view;
  bool m_paused = false;
  bool m_animating = true;
  float m_interval = 1.0f / 60;
  float m_contentScale = 1;
};

}  // namespace engine
