#pragma once

#include <cstddef>
#include <string>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "host/headless/HeadlessHost.h"

using headless::HeadlessHost;

// Reading a built screen back: its nodes, the texts of its buttons and where to tap them.
namespace scenetest {

// The child at `index` in drawing order, as a T; null when it is something else.
template <class T>
T* childAs(const engine::Node* parent, std::size_t index) {
  if (!parent || index >= parent->children().size()) return nullptr;
  return dynamic_cast<T*>(parent->children()[index].get());
}

// The label that a one-item menu shows.
inline engine::Label* buttonLabel(const engine::Node* menu) {
  auto* item = childAs<engine::MenuItemLabel>(menu, 0);
  return item ? item->label() : nullptr;
}

// The centre of a node in design coordinates (a menu's is its item's centre).
inline engine::Vec2 centreOnScreen(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  return node->nodeToWorldTransform().apply(engine::Vec2{size.width / 2, size.height / 2});
}

// A headless phone of the given frame with the game's design view, on which a screen is shown.
struct Phone {
  explicit Phone(engine::Size frame) : host(frame) { host.openView(); }
  template <class S>
  S* show(S* scene) {
    engine::Director::instance().runWithScene(scene);
    return scene;
  }
  headless::HeadlessHost host;
};

template <class T>
T* runningSceneAs() {
  return dynamic_cast<T*>(engine::Director::instance().runningScene());
}

// Characters as a reader counts them: UTF-8 code points.
inline std::size_t codePoints(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace scenetest
