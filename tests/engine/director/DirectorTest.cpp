/*
 * Runs the engine on a headless host and checks how the design area is fitted to a frame, how
 * touches reach menus and listeners, and what stops when a scene is replaced or the engine is
 * held. A test opens the host's view, gives the Director singleton a scene, then sends touches or
 * moves time on with advance and stepFrames. Results are read back from counters bumped in
 * callbacks, from node positions, from the count of live Ref objects or from the last drawn frame.
 * The Director is shared state, so what a test sees depends on the host it opened and the scene it
 * set running.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scene.h"
#include "host/headless/HeadlessHost.h"

using headless::HeadlessHost;

namespace engine {
namespace {

// The frame is in screen pixels; visible and origin are in design units. For a 1920x1080 frame and
// a 1024x768 design the scales are 1.875 and 1.40625. The larger one fills the frame, so 1080 /
// 1.875 = 576 units of height show and (768 - 576) / 2 = 96 are cut off below.
struct NoBorderCase {
  Size frame;
  Size visible;
  Vec2 origin;
};

class NoBorderTest : public ::testing::TestWithParam<NoBorderCase> {};

TEST_P(NoBorderTest, CoversTheFrameAndCutsOffTheOverflow) {
  const NoBorderCase& c = GetParam();
  HeadlessHost host(c.frame);
  host.openView({1024, 768});
  Director& director = Director::instance();
  // The design size stays the same whatever the frame; the fitting shows in the visible size and
  // origin.
  EXPECT_EQ(director.winSize(), (Size{1024, 768}));
  EXPECT_FLOAT_EQ(director.visibleSize().width, c.visible.width);
  EXPECT_FLOAT_EQ(director.visibleSize().height, c.visible.height);
  EXPECT_FLOAT_EQ(director.visibleOrigin().x, c.origin.x);
  EXPECT_FLOAT_EQ(director.visibleOrigin().y, c.origin.y);
}

// Frames of the design's own shape cut nothing, wider ones lose height and narrower ones lose
// width: 1280x1024 scales by 4/3, so 960 units of width show and 32 go on either side.
INSTANTIATE_TEST_SUITE_P(Frames, NoBorderTest,
                         ::testing::Values(NoBorderCase{{1024, 768}, {1024, 768}, {0, 0}},
                                           NoBorderCase{{1920, 1080}, {1024, 576}, {0, 96}},
                                           NoBorderCase{{1280, 1024}, {960, 768}, {32, 0}},
                                           NoBorderCase{{800, 480}, {1024, 614.4f}, {0, 76.8f}},
                                           NoBorderCase{{2048, 1536}, {1024, 768}, {0, 0}}));

// A scene with a label falling for 22 s and a menu item; the fixture counts what runs.
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    host.openView();
    // This size becomes the item's touch area. Centred on the menu position (100, 100) it reaches
    // from 80 to 120 across and from 90 to 110 up.
    host.setTextSize("Arial", 25, "go", {40, 20});
    scene = Scene::create();
    Director::instance().runWithScene(scene);
    falling = Label::createWithSystemFont("word", "Arial", 25, {150, 150});
    falling->setPosition(512, 517.6f);
    scene->addChild(falling, 0, 1);
    // The callback is the second step of the sequence, so fallsEnded counts completed falls and
    // stays 0 when the fall is cut short.
    falling->runAction(
        Sequence::create({MoveTo::create(22, {512, 38.4f}), CallFuncN::create([this](Node*) { ++fallsEnded; })}));
    Menu* menu =
        Menu::create(MenuItemLabel::create(Label::createWithFontName("go", "Arial", 25), [this](Ref*) { onTap(); }));
    menu->setPosition(100, 100);
    scene->addChild(menu);
  }

  HeadlessHost host;
  // These pointers hold no reference. The scene graph keeps the nodes alive, so don't read them
  // once the scene has been replaced.
  Scene* scene = nullptr;
  Label* falling = nullptr;
  int fallsEnded = 0;
  int taps = 0;
  std::function<void()> onTapExtra;
  void onTap() {
    // Counted before the extra work runs, because that work may replace the scene whose menu is
    // making this call.
    ++taps;
    if (onTapExtra) onTapExtra();
  }
};

TEST_F(SceneFlowTest, ALabelFallsForItsTimeWhileAMenuItemIsTapped) {
  host.advance(11);
  host.tap({100, 100});
  host.tap({300, 300});  // beside the item
  EXPECT_EQ(taps, 1);
  // Half of the 22 s gives the middle height, 278. The fall covers about 0.36 units a frame, so
  // the tolerance allows for roughly one frame.
  EXPECT_NEAR(falling->position().y, (517.6f + 38.4f) / 2, 0.5);
  host.advance(11);
  EXPECT_EQ(fallsEnded, 1);
  EXPECT_EQ(falling->position(), (Vec2{512, 38.4f}));
}

TEST_F(SceneFlowTest, ATouchThatLeavesTheItemDoesNotFireIt) {
  // Two ways to lose a tap: touch 1 is lifted away from the item, and touch 2 is cancelled while
  // still on it.
  host.touch(TouchPhase::Began, {{1, {100, 100}}});
  host.touch(TouchPhase::Moved, {{1, {400, 400}}});
  host.touch(TouchPhase::Ended, {{1, {400, 400}}});
  host.touch(TouchPhase::Began, {{2, {100, 100}}});
  host.touch(TouchPhase::Cancelled, {{2, {100, 100}}});
  EXPECT_EQ(taps, 0);
}

TEST_F(SceneFlowTest, MenusAndTouchesGoOnWhileTheEngineIsPaused) {
  Director::instance().pause();
  host.tap({100, 100});
  // Longer than the 22 s fall, so an action that was still being stepped would have finished and
  // been counted.
  host.advance(30);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(falling->position(), (Vec2{512, 517.6f}));
  EXPECT_EQ(fallsEnded, 0);
}

TEST_F(SceneFlowTest, ReplacingTheSceneFromAMenuCallBackStopsEverythingOfTheOldOne) {
  // Taken while the old scene with its label and menu is alive; the empty scene that takes over
  // must leave fewer objects.
  const std::size_t before = Ref::liveCount();
  onTapExtra = [] { Director::instance().replaceScene(Scene::create()); };
  host.advance(5);
  host.tap({100, 100});
  host.tap({100, 100});  // the old menu is gone
  host.advance(30);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(fallsEnded, 0);
  EXPECT_LT(Ref::liveCount(), before);
}

// Switches on its own touches in init and hands the end of a touch to whatever function the test
// has set; without one it does nothing.
class Tapping : public Layer {
 public:
  std::function<void()> onEnded;
  bool init() override {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
  }
  void onTouchesEnded(const std::vector<Touch*>&, TouchEvent*) override {
    if (onEnded) onEnded();
  }
};

TEST_F(SceneFlowTest, ReplacingTheSceneFromATouchHandlerWhileItsActionsRun) {
  auto* layer = makeNode<Tapping>();
  int endedCalls = 0;
  layer->onEnded = [&] {
    ++endedCalls;
    Director::instance().replaceScene(Scene::create());
  };
  scene->addChild(layer, -1);
  host.advance(1);
  // Well away from the menu item, so the menu doesn't claim the touch and it gets down to the
  // layer. The second tap meets the new, empty scene.
  host.tap({700, 700});
  host.tap({700, 700});
  host.advance(30);
  EXPECT_EQ(endedCalls, 1);
  EXPECT_EQ(fallsEnded, 0);
}

TEST_F(SceneFlowTest, ReplacingTheSceneFromAnActionCallBackStopsTheRestOfTheFrame) {
  int laterSteps = 0;
  Node* other = Node::create();
  scene->addChild(other);
  // Ends the fall so that the replacing callback is this node's sole action. It is started before
  // the counting one, which must then not run even later in the same frame.
  falling->stopAllActions();
  falling->runAction(CallFuncN::create([](Node*) { Director::instance().replaceScene(Scene::create()); }));
  other->runAction(CallFuncN::create([&](Node*) { ++laterSteps; }));
  host.stepFrames(3);
  EXPECT_EQ(laterSteps, 0);
}

TEST_F(SceneFlowTest, AMenuAboveClaimsTheTouchFromListenersBelow) {
  auto* layer = makeNode<Tapping>();
  int endedCalls = 0;
  layer->onEnded = [&] { ++endedCalls; };
  // Order -1 puts the layer beneath the menu, so the menu is asked first.
  scene->addChild(layer, -1);
  host.tap({100, 100});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(endedCalls, 0);
  host.tap({600, 600});
  EXPECT_EQ(endedCalls, 1);
}

TEST(TouchEvents, SeveralTouchesArriveInOneEvent) {
  HeadlessHost host;
  host.openView();
  Scene* scene = Scene::create();
  Director::instance().runWithScene(scene);
  Layer* layer = Layer::create();
  scene->addChild(layer);
  std::vector<std::pair<TouchPhase, std::size_t>> events;
  TouchListener* listener = TouchListener::create();
  // Builds one callback per phase. The phase is captured by value because the parameter is gone
  // once record returns; events outlives the callbacks' use and is captured by reference.
  auto record = [&](TouchPhase phase) {
    return [&events, phase](const std::vector<Touch*>& t, TouchEvent*) { events.emplace_back(phase, t.size()); };
  };
  listener->onTouchesBegan = record(TouchPhase::Began);
  listener->onTouchesMoved = record(TouchPhase::Moved);
  listener->onTouchesEnded = record(TouchPhase::Ended);
  listener->onTouchesCancelled = record(TouchPhase::Cancelled);
  Director::instance().touchDispatcher().addListener(listener, layer);

  host.touch(TouchPhase::Began, {{1, {10, 10}}, {2, {20, 20}}});
  host.touch(TouchPhase::Moved, {{1, {11, 11}}, {2, {21, 21}}});
  // Finger 2 is still down, but the event carries just the touch that ended, hence a count of 1.
  host.touch(TouchPhase::Ended, {{1, {11, 11}}});
  host.touch(TouchPhase::Cancelled, {{2, {21, 21}}});
  using P = TouchPhase;
  EXPECT_EQ(events,
            (std::vector<std::pair<P, std::size_t>>{{P::Began, 2}, {P::Moved, 2}, {P::Ended, 1}, {P::Cancelled, 1}}));

  // The listener was registered for this layer, so it falls silent with it and the tap adds no
  // fifth event.
  layer->removeFromParent();
  host.tap({10, 10});
  EXPECT_EQ(events.size(), 4u);
}

TEST(StoppedAnimation, NeitherStepsNorDraws) {
  HeadlessHost host;
  host.openView();
  Scene* scene = Scene::create();
  Director::instance().runWithScene(scene);
  Node* node = Node::create();
  scene->addChild(node);
  node->runAction(MoveTo::create(1, {100, 0}));
  Director::instance().stopAnimation();
  // Twice the length of the move. The time spent stopped is not made up later: after the restart
  // the move still needs its full second.
  host.advance(2);
  EXPECT_EQ(node->position(), (Vec2{0, 0}));
  EXPECT_TRUE(host.lastFrame().empty());
  Director::instance().startAnimation();
  host.advance(1);
  EXPECT_EQ(node->position(), (Vec2{100, 0}));
}

TEST(Drawing, ColourAndOpacityCascadeOnlyWhereTheParentCascades) {
  HeadlessHost host;
  host.openView();
  Scene* scene = Scene::create();
  Director::instance().runWithScene(scene);
  Label* plain = Label::createWithSystemFont("a", "Arial", 12);
  Label* tinted = Label::createWithSystemFont("b", "Arial", 12);
  Node* quiet = Node::create();
  Node* cascading = Node::create();
  for (Node* parent : {quiet, cascading}) {
    parent->setColor({128, 0, 255});
    parent->setOpacity(128);
    scene->addChild(parent);
  }
  // Both parents have the same tint, but these switches are set on one of them alone, so a
  // difference between the two labels comes from cascading.
  cascading->setCascadeColorEnabled(true);
  cascading->setCascadeOpacityEnabled(true);
  quiet->addChild(plain);
  cascading->addChild(tinted);
  Label* hidden = Label::createWithSystemFont("c", "Arial", 12);
  hidden->setVisible(false);
  scene->addChild(hidden);

  host.stepFrames(1);
  // Plain nodes and the hidden label add nothing to the frame, which leaves the two visible labels
  // in child order.
  ASSERT_EQ(host.lastFrame().size(), 2u);
  EXPECT_EQ(host.lastFrame()[0].color, (Color4B{255, 255, 255, 255}));
  EXPECT_EQ(host.lastFrame()[1].color, (Color4B{128, 0, 255, 128}));
}

struct TestApp : Application {
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

TEST(ApplicationRegistration, AReplacedApplicationDoesNotUnregisterItsSuccessor) {
  auto* first = new TestApp;
  // The newest application takes over the registration. Deleting the first must leave it in place,
  // and deleting the second clears it to null.
  auto* second = new TestApp;
  EXPECT_EQ(Application::instance(), second);
  delete first;
  EXPECT_EQ(Application::instance(), second);
  delete second;
  EXPECT_EQ(Application::instance(), nullptr);
}

}  // namespace
}  // namespace engine
