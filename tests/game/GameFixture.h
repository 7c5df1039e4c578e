#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Runtime.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "game/QuilloryT.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/SelectionGlobals.h"

using headless::HeadlessHost;

namespace gametest {

using engine::Director;
using engine::Label;
using engine::Node;
using engine::Size;
using engine::Vec2;

// The values that lrand48 yields: the scripted ones first, then a fixed pseudo-random run, so
// that a game never depends on the clock. Also counts the calls and keeps the seeds.
struct RandomScript {
  std::deque<long> scripted;
  long next = 12345;
  int calls = 0;
  std::vector<long> seeds;  // given to srand48, in order
  long draw() {
    ++calls;
    if (!scripted.empty()) {
      const long value = scripted.front();
      scripted.pop_front();
      return value;
    }
    next = (next * 1103515245 + 12345) & 0x7fffffff;
    return next;
  }
};

// The label of a menu's one item, or null for any other node.
inline const Label* itemLabel(const Node* node) {
  const auto* menu = dynamic_cast<const engine::Menu*>(node);
  if (!menu || menu->children().empty()) return nullptr;
  const auto* item = dynamic_cast<const engine::MenuItemLabel*>(menu->children().front().get());
  return item ? item->label() : nullptr;
}

// The menu whose one item shows this text, among the children of parent.
inline engine::Menu* control(Node* parent, const std::string& text) {
  for (const auto& child : parent->children()) {
    const Label* label = itemLabel(child.get());
    if (label && label->string() == text) return static_cast<engine::Menu*>(child.get());
  }
  return nullptr;
}

// The texts of a panel's lines and buttons, in child order.
inline std::vector<std::string> panelTexts(const Node* panel) {
  std::vector<std::string> texts;
  for (const auto& child : panel->children()) {
    if (const auto* line = dynamic_cast<const Label*>(child.get())) texts.push_back(line->string());
    if (const Label* button = itemLabel(child.get())) texts.push_back("[" + button->string() + "]");
  }
  return texts;
}

// A headless phone with the game's assets measured: a 19 x 39 digit "0" in Arial 34 (the
// keyboard's probe) and, unless told otherwise, a 40 x 40 flower. The calendar time is fixed.
class GameTest : public ::testing::Test {
 protected:
  static constexpr std::time_t kNow = 1000;  // the calendar time, in seconds

  explicit GameTest(Size frame = {1024, 768}, bool flowerImage = true) : host(frame) {
    host.openView();
    if (flowerImage) host.setImage("xiaohonghua2.png", {40, 40});
    host.setTextSize("Arial", 34, "0", {19, 39});
    engine::runtime::setTimeSource([this] {
      ++timeCalls;
      return kNow;
    });
    engine::runtime::setSeedSink([this](long seed) { random.seeds.push_back(seed); });
    engine::runtime::setRandomSource([this] { return random.draw(); });
    strGrde = "Children";
    iLevelSum = 8;
  }

  // Opens a game on this bank, chapter and first word index, as the chapter grid does.
  QuilloryT* open(int bankType, int chapter, int index = 0) {
    iGrade = bankType;
    iLevel = chapter;
    wordIndex = index;
    Director::instance().runWithScene(QuilloryT::createScene());
    return game();
  }
  QuilloryT* game() const {
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<QuilloryT*>(scene->children().front().get());
  }

  Node* question() const { return game()->questionLabels->empty() ? nullptr : game()->questionLabels->atAs<Node>(0); }
  std::string text(int tag) const {
    const auto* label = dynamic_cast<const Label*>(game()->getChildByTag(tag));
    return label ? label->string() : "<none>";
  }
  std::vector<Node*> children(Node* parent, const std::function<bool(Node*)>& which) const {
    std::vector<Node*> found;
    for (const auto& child : parent->children())
      if (which(child.get())) found.push_back(child.get());
    return found;
  }
  std::vector<Node*> panels() const {
    return children(game(), [](Node* n) { return n->tag() == QuilloryT::kPanelTag; });
  }
  // Untagged labels in the thrown-letter font: wrong letters (uncoloured) and hints (orange).
  std::vector<Node*> thrownLabels() const {
    return children(game(), [](Node* n) {
      const auto* label = dynamic_cast<const Label*>(n);
      return label && n->tag() == Node::kNoTag && label->style().fontName == "fonts/Thonburi.ttf";
    });
  }
  // Untagged sprites, or plain nodes where the image is missing.
  std::vector<Node*> flowers() const {
    return children(game(), [](Node* n) {
      return n->tag() == Node::kNoTag && (dynamic_cast<engine::Sprite*>(n) || typeid(*n) == typeid(Node));
    });
  }

  // Taps the control at the centre of its item, on the game or on the top panel.
  void press(const std::string& text) {
    engine::Menu* menu = control(game(), text);
    if (!menu && !panels().empty()) menu = control(panels().back(), text);
    ASSERT_NE(menu, nullptr) << text;
    host.tap(menu->nodeToWorldTransform().apply(Vec2{0, 0}));
  }
  // Taps the key of a lower-case letter.
  void key(const std::string& letter) {
    press(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter.at(0))))));
  }
  // Steps frames until the condition holds; false when it does not within `seconds`.
  bool stepUntil(const std::function<bool()>& condition, double seconds = 30) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames && !condition(); ++i) host.stepFrames(1);
    return condition();
  }
  // Answers the current question right and steps to the frame of the hit.
  bool answerRight() {
    Node* asked = question();
    if (!asked) return false;
    key(game()->hiddenLetter);
    return stepUntil([&] { return question() != asked; }, 1);
  }
  std::string wrongLetter() const { return game()->hiddenLetter == "z" ? "y" : "z"; }

  headless::HeadlessHost host;
  RandomScript random;
  int timeCalls = 0;
};

}  // namespace gametest
