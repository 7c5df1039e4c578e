/*
 * Owns the running scene and drives each frame: schedules and actions advance, retired scenes and
 * pooled objects are let go, and the node tree is flattened into a draw list for the display. A
 * scene change puts the new scene in place first, then sends the old one its exit and cleanup
 * calls and parks it until the next dropReleases. The size queries pass through to the view and
 * give zeros when there is none.
 */
#include "engine/director/Director.h"

#include "engine/nodes/Scene.h"
#include "engine/platform/Services.h"

namespace engine {

namespace {
// Multiplies the node's own channels by the parent's displayed ones, where 255 leaves them
// unchanged. Opacity 128 under a parent shown at 128 gives 128 * 128 / 255 = 64.
Color4B displayedColor(const Node& node, Color4B parent, bool parentCascadesColor, bool parentCascadesOpacity) {
  const Color3B own = node.color();
  Color4B shown{own.r, own.g, own.b, node.opacity()};
  if (parentCascadesColor) {
    shown.r = static_cast<std::uint8_t>(shown.r * parent.r / 255);
    shown.g = static_cast<std::uint8_t>(shown.g * parent.g / 255);
    shown.b = static_cast<std::uint8_t>(shown.b * parent.b / 255);
  }
  if (parentCascadesOpacity) shown.a = static_cast<std::uint8_t>(shown.a * parent.a / 255);
  return shown;
}

void visit(const Node& node, const AffineTransform& parentWorld, Color4B shown, DrawList& out) {
  // A hidden node hides its whole subtree, since the children are reached only from here.
  if (!node.isVisible()) return;
  const AffineTransform world = parentWorld * node.nodeToParentTransform();
  node.draw(out, world, shown);
  for (const RefPtr<Node>& child : node.children())
    visit(*child, world, displayedColor(*child, shown, node.cascadesColor(), node.cascadesOpacity()), out);
}
}  // namespace

Director& Director::instance() {
  // Never destroyed: nodes that outlive static destruction still find it.
  static Director* director = new Director;
  return *director;
}

Director::Director() = default;

void Director::runWithScene(Scene* scene) {
  if (m_running) {
    replaceScene(scene);
    return;
  }
  if (!scene) return;
  m_running = scene;
  scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
  if (!scene || scene == m_running.get()) return;
  // The old scene is held here while m_running changes, so its onExit already sees the new scene
  // as the running one.
  RefPtr<Scene> old = std::move(m_running);
  m_running = scene;
  if (old) retire(std::move(old));
  scene->onEnter();
}

void Director::retire(RefPtr<Scene> scene) {
  scene->onExit();
  scene->cleanup();
  // The call that asked for the change may still be running inside this scene, so the reference is
  // kept until dropReleases.
  m_retired.push_back(std::move(scene));
}

void Director::dropReleases() {
  m_retired.clear();
  ReleasePool::drain();
}

void Director::end() { Platform::display().endApplication(); }

void Director::applicationWillQuit() {
  if (RefPtr<Scene> scene = m_running) scene->onApplicationQuit();
}

Size Director::winSize() const { return m_view ? m_view->designResolutionSize() : Size{}; }
Size Director::visibleSize() const { return m_view ? m_view->visibleSize() : Size{}; }
Vec2 Director::visibleOrigin() const { return m_view ? m_view->visibleOrigin() : Vec2{}; }

void Director::handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
  // A reference of its own keeps the scene alive through the dispatch, even if a touch handler
  // replaces it.
  RefPtr<Scene> scene = m_running;
  m_touches.dispatch(scene.get(), phase, points);
}

bool Director::mainLoop(float elapsed) {
  if (!m_animating) {
    // Releases are dropped even while stopped, so they do not pile up until the animation starts
    // again.
    dropReleases();
    return false;
  }
  if (!m_paused) {
    m_frames.stepping = true;
    m_scheduler.update(elapsed);
    m_actions.update(elapsed);
    m_frames.stepping = false;
  }
  dropReleases();
  Platform::display().present(drawScene());
  ++m_frames.frame;
  return true;
}

DrawList Director::drawScene() const {
  DrawList out;
  if (m_running) visit(*m_running, AffineTransform{}, displayedColor(*m_running, {}, false, false), out);
  return out;
}

void Director::reset() {
  // The scene gets its exit and cleanup calls while the actions, schedules and view still exist;
  // the second drain below takes what was autoreleased while those were cleared.
  if (m_running) retire(std::move(m_running));
  dropReleases();
  m_actions.clear();
  m_scheduler.clear();
  m_touches.clear();
  m_view.reset();
  ReleasePool::drain();
  m_paused = false;
  m_animating = true;
  m_interval = 1.0f / 60;
  m_contentScale = 1;
  m_frames = {};
}

}  // namespace engine
