/*
 * Builds a screen's root node, sized to the Director's window size and placed by its lower-left
 * corner.
 */
#include "engine/nodes/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() { return makeNode<Scene>(); }

bool Scene::init() {
  if (!Node::init()) return false;
  // Keeps the centre anchor set next from shifting the scene by half its size.
  setPositionedByAnchor(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().winSize());
  return true;
}

}  // namespace engine
