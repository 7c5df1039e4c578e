/*
 * Checks the node tree: child order and lookup by tag, sizes and bounding boxes, conversion
 * between coordinate spaces, and how long objects live. Much of it reads a value straight after
 * setting it, without running a frame. Lifetime is followed through Ref's count of live objects: a
 * created node starts with one reference that is dropped at the end of the frame, so it lasts
 * longer only if a parent, an array or a retain holds it. Text and image sizes come from the
 * headless host and are set before the node that needs them is made.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "host/headless/HeadlessHost.h"

using headless::HeadlessHost;

namespace engine {
namespace {

class NodeTest : public ::testing::Test {
 protected:
  NodeTest() { host.openView(); }
  HeadlessHost host;
};

// Lists the names in the order in which the parent stores its children, which is what the ordering
// test compares.
std::vector<std::string> childNames(const Node& parent) {
  std::vector<std::string> names;
  for (const RefPtr<Node>& child : parent.children()) names.push_back(child->name());
  return names;
}

// The result is held only by its deferred release, so give it to a parent or retain it before a
// frame runs.
Node* named(const std::string& name, int tag = Node::kNoTag) {
  Node* node = Node::create();
  node->setName(name);
  node->setTag(tag);
  return node;
}

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenByArrival) {
  Node* parent = Node::create();
  parent->addChild(named("a"), 1);
  parent->addChild(named("b"), 0);
  parent->addChild(named("c"), 1);
  parent->addChild(named("d"), -1);
  parent->addChild(named("e"), 0);
  // Order -1 gives d; order 0 gives b, then e; order 1 gives a, then c. Equal values keep the
  // order in which they were added.
  EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"d", "b", "e", "a", "c"}));
}

TEST_F(NodeTest, TagLookupFindsTheFirstChildInChildOrder) {
  Node* parent = Node::create();
  // Added first but with order 5, so it sorts behind the node of order 0 that has the same tag.
  parent->addChild(named("late"), 5, 7);
  parent->addChild(named("early"), 0, 7);
  parent->addChild(named("other"), 0, 8);
  ASSERT_NE(parent->getChildByTag(7), nullptr);
  EXPECT_EQ(parent->getChildByTag(7)->name(), "early");
  EXPECT_EQ(parent->getChildByTag(9), nullptr);

  // Takes out one match, not all of them, so the other node with tag 7 is found next.
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7)->name(), "late");
}

// With byAnchor false the position places the lower left corner and the anchor does not shift the
// box. The rotation is in degrees, and expected is the upright box in the parent's space.
struct BoxCase {
  const char* what;
  Vec2 anchor;
  bool byAnchor;
  float scaleX, scaleY;
  float rotation;
  Rect expected;
};

class BoundingBoxTest : public NodeTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, AppliesAnchorScaleAndRotation) {
  const BoxCase& c = GetParam();
  Node* node = Node::create();
  node->setContentSize({100, 40});
  node->setPosition(200, 300);
  node->setAnchorPoint(c.anchor);
  node->setPositionedByAnchor(c.byAnchor);
  node->setScaleX(c.scaleX);
  node->setScaleY(c.scaleY);
  node->setRotation(c.rotation);
  const Rect box = node->boundingBox();
  // Compared with a tolerance because a turned box is worked out in floating point and need not
  // come out exact.
  EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3) << c.what;
  EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3) << c.what;
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.what;
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.what;
}

// The size is 100x40 at (200, 300). Scaled by 2 and 0.5 about its centre it becomes 200x20,
// starting at 200 - 100 and 300 - 10. A quarter turn swaps the sides to 40x100, starting at 200 -
// 20 and 300 - 50.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoundingBoxTest,
    ::testing::Values(BoxCase{"corner anchor", {0, 0}, true, 1, 1, 0, {200, 300, 100, 40}},
                      BoxCase{"centre anchor", {0.5f, 0.5f}, true, 1, 1, 0, {150, 280, 100, 40}},
                      BoxCase{"anchor ignored", {0.5f, 0.5f}, false, 1, 1, 0, {200, 300, 100, 40}},
                      BoxCase{"scaled about the anchor", {0.5f, 0.5f}, true, 2, 0.5f, 0, {100, 290, 200, 20}},
                      BoxCase{"quarter turn", {0.5f, 0.5f}, true, 1, 1, 90, {180, 250, 40, 100}}));

TEST_F(NodeTest, LabelIsSizedToItsTextOrToItsBox) {
  host.setTextSize("Arial", 25, "color", {60, 30});
  Label* fitted = Label::createWithSystemFont("color", "Arial", 25);
  EXPECT_EQ(fitted->contentSize(), (Size{60, 30}));
  EXPECT_EQ(fitted->color(), (Color3B{255, 255, 255}));

  // A given box overrides the measured 60x30. The label is placed by its centre, so its left edge
  // lies at 512 - 75 = 437.
  Label* boxed = Label::createWithSystemFont("color", "Arial", 25, {150, 150}, HorizontalAlignment::Center);
  boxed->setPosition(512, 517.6f);
  EXPECT_EQ(boxed->contentSize(), (Size{150, 150}));
  EXPECT_EQ(boxed->boundingBox(), (Rect{437, 517.6f - 75, 150, 150}));

  // The new text's size has to be known to the host before setString, which measures again at
  // once.
  host.setTextSize("Arial", 25, "colour", {70, 30});
  fitted->setString("colour");
  EXPECT_EQ(fitted->contentSize(), (Size{70, 30}));
}

TEST_F(NodeTest, SpriteSizeIsImagePixelsOverTheContentScale) {
  host.setImage("flower.png", {64, 32});
  // Set before the sprite is made: 64x32 pixels at 2 pixels a unit give 32x16 units.
  Director::instance().setContentScaleFactor(2);
  Sprite* sprite = Sprite::create("flower.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->contentSize(), (Size{32, 16}));
  EXPECT_EQ(Sprite::create("missing.png"), nullptr);
}

TEST_F(NodeTest, ColouredLayerIsPlacedByItsCornerUnlessToldOtherwise) {
  LayerColor* layer = LayerColor::create({90, 100, 255, 255}, 1024, 153.6f);
  layer->setPosition(0, 96);
  EXPECT_EQ(layer->boundingBox().origin, (Vec2{0, 96}));
  layer->setPositionedByAnchor(true);
  layer->setPosition(512, 691.2f);
  // Now the position is that of the centre, half of the 153.6 height above the lower edge.
  EXPECT_FLOAT_EQ(layer->boundingBox().minY(), 691.2f - 76.8f);
  EXPECT_EQ(layer->color(), (Color3B{90, 100, 255}));
  EXPECT_FALSE(layer->cascadesColor());
}

TEST_F(NodeTest, MenuPutsItsItemCentreOnTheMenuPosition) {
  host.setTextSize("Arial", 25, "back", {40, 20});
  Menu* menu = Menu::create(MenuItemLabel::create(Label::createWithFontName("back", "Arial", 25), {}));
  menu->setPosition(61.44f, 384);
  Node* item = menu->children().front().get();
  // Takes the item's own 40x20 box through all its parents to the world, so the check covers the
  // menu's position and the item's offset together.
  const Rect box = item->nodeToWorldTransform().apply(Rect{0, 0, 40, 20});
  EXPECT_FLOAT_EQ(box.minX() + box.size.width / 2, 61.44f);
  EXPECT_FLOAT_EQ(box.minY() + box.size.height / 2, 384);
}

TEST_F(NodeTest, ConvertsDesignPointsIntoNodeSpace) {
  Node* parent = Node::create();
  parent->setPosition(100, 50);
  Node* child = Node::create();
  child->setPosition(10, 10);
  child->setScale(2);
  parent->addChild(child);
  // Undoes the parent's offset, then the child's, then its scale: (130 - 100 - 10) / 2 = 10 and
  // (80 - 50 - 10) / 2 = 10.
  const Vec2 local = child->convertToNodeSpace({130, 80});
  EXPECT_FLOAT_EQ(local.x, 10);
  EXPECT_FLOAT_EQ(local.y, 10);
}

TEST_F(NodeTest, DeferredReleaseDropsOneReferenceAtTheEndOfTheFrame) {
  const std::size_t before = Ref::liveCount();
  Node* kept = Node::create();
  // Two references now, of which the frame's end drops one. The node created next has no second
  // reference and is freed there.
  kept->retain();
  Node::create();
  EXPECT_EQ(Ref::liveCount(), before + 2);
  host.stepFrames(1);
  EXPECT_EQ(Ref::liveCount(), before + 1);
  EXPECT_EQ(kept->referenceCount(), 1);
  kept->release();
  EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(NodeTest, NodeRemovedFromItsParentStaysAliveInAnArray) {
  Array* questions = Array::create();
  questions->retain();
  Node* parent = Node::create();
  parent->retain();
  Label* label = Label::createWithSystemFont("q", "Arial", 25);
  parent->addChild(label);
  questions->append(label);
  // Drops the creating reference, so from here on the label is held by the parent and the array
  // alone.
  host.stepFrames(1);

  parent->removeChild(label);
  ASSERT_EQ(questions->count(), 1u);
  EXPECT_EQ(questions->atAs<Label>(0)->string(), "q");
  // This gives up the last reference, so the label must not be used after it.
  questions->remove(label);
  EXPECT_TRUE(questions->empty());
  questions->release();
  parent->release();
}

TEST_F(NodeTest, SceneDestroyedWhileItsArraysHoldLabelsFreesThemAll) {
  const std::size_t before = Ref::liveCount();
  {
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    Array* held = Array::create();
    held->retain();
    for (int i = 0; i < 3; ++i) {
      Label* label = Label::createWithSystemFont("x", "Arial", 25);
      scene->addChild(label);
      held->append(label);
    }
    host.stepFrames(1);
    Director::instance().replaceScene(Scene::create());
    // The labels lose their last holder here, after the scene that showed them has been replaced.
    // The frame that follows completes the releases still waiting.
    held->release();
    host.stepFrames(1);
  }
  // Only the replacement scene is left.
  EXPECT_EQ(Ref::liveCount(), before + 1);
}

}  // namespace
}  // namespace engine
