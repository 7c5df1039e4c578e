/*
 * Checks how actions and scheduled functions change a node over time, by stepping a headless host
 * frame by frame and reading the node back. A node moves while it belongs to the running scene and
 * neither it nor the engine is paused; time that passes otherwise is not made up later. Several
 * actions may run on one node at once and their effects combine, and a finished action leaves its
 * exact end value. The fixture opens the view, runs a scene and adds one node to it before each
 * test body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/director/Director.h"
#include "engine/motion/Actions.h"
#include "engine/nodes/Scene.h"
#include "host/headless/HeadlessHost.h"

using headless::HeadlessHost;

namespace engine {
namespace {

// The length of one host frame, in seconds; stepFrames(60) is therefore about one second.
constexpr float kFrame = 1.0f / 60;

// A running scene with one node in it, stepped frame by frame.
class MotionTest : public ::testing::Test {
 protected:
  MotionTest() {
    host.openView();
    scene = Scene::create();
    Director::instance().runWithScene(scene);
    node = Node::create();
    scene->addChild(node);
  }
  HeadlessHost host;
  Scene* scene = nullptr;
  // Holds no reference of its own: the scene keeps the node alive, and the pointer is of no use
  // once the node has been removed.
  Node* node = nullptr;
};

// The action comes from a function rather than being stored ready-made, so it is created inside
// the test, when the host and the running scene exist.
struct TimingCase {
  const char* what;
  std::function<Action*()> make;
  double duration;
};

class ActionTimingTest : public MotionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTest, EndsAfterItsDurationAndNotBefore) {
  const TimingCase& c = GetParam();
  bool ended = false;
  node->runAction(Sequence::create({c.make(), CallFuncN::create([&](Node*) { ended = true; })}));
  // The number of frames needed, rounded up: 22 s gives 1320. The small amount taken off keeps a
  // rounding error just above a whole number from adding a frame.
  const int frames = static_cast<int>(std::ceil(c.duration / kFrame - 1e-6));
  // One frame short of the end, then the last one: this pins the end to a single frame, so an
  // action that is a frame early or late fails.
  host.stepFrames(frames - 1);
  EXPECT_FALSE(ended) << c.what;
  host.stepFrames(1);
  EXPECT_TRUE(ended) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Durations, ActionTimingTest,
    ::testing::Values(TimingCase{"move",
                                 [] {
                                   return MoveTo::create(22, {512, 38.4f});
                                 },
                                 22},
                      TimingCase{"scale", [] { return ScaleTo::create(0.5, 2); }, 0.5},
                      TimingCase{"rotate", [] { return RotateBy::create(1, 360); }, 1},
                      TimingCase{"blink", [] { return Blink::create(0.5, 3); }, 0.5},
                      TimingCase{"fade", [] { return FadeOut::create(1); }, 1},
                      TimingCase{"repeat", [] { return Repeat::create(RotateBy::create(1, 360), 15); }, 15},
                      TimingCase{"sequence",
                                 [] {
                                   // Steps of a sequence add up: 0.5 + 1 = 1.5 s.
                                   return Sequence::create({ScaleTo::create(0.5, 0.4f), MoveTo::create(1, {0, 0})});
                                 },
                                 1.5},
                      TimingCase{"spawn lasts as long as the longest",
                                 [] {
                                   // Parts of a spawn run side by side, so the 15 turns of 1 s
                                   // outlast the two 1 s parts and set the length.
                                   return Spawn::create({MoveTo::create(1, {0, 500}),
                                                         Repeat::create(RotateBy::create(1, 360), 15),
                                                         FadeOut::create(1)});
                                 },
                                 15}));

TEST_F(MotionTest, ActionsReachTheirEndValuesExactly) {
  node->setPosition(512, 517.6f);
  node->runAction(MoveTo::create(22, {512, 38.4f}));
  node->runAction(ScaleTo::create(0.5, 2));
  node->runAction(FadeOut::create(1));
  node->runAction(Repeat::create(RotateBy::create(1, 360), 2));
  host.advance(0.25);
  // Halfway through the 0.5 s scaling from 1 to 2.
  EXPECT_FLOAT_EQ(node->scaleX(), 1.5f);
  host.advance(22);
  // Compared exactly, since a finished action must land on its target and not on a rounded
  // neighbour.
  EXPECT_EQ(node->position(), (Vec2{512, 38.4f}));
  EXPECT_EQ(node->scaleX(), 2);
  EXPECT_EQ(node->scaleY(), 2);
  EXPECT_EQ(node->opacity(), 0);
  // Two full turns add up to 720; the angle is not folded back to 0.
  EXPECT_FLOAT_EQ(node->rotation(), 720);
  EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(MotionTest, BlinkTogglesVisibilityAndEndsVisible) {
  node->runAction(Blink::create(0.5, 3));
  int changes = 0;
  bool wasVisible = true;
  // Thirty frames make up the 0.5 s. Three blinks mean three times off and three times on again,
  // hence six changes.
  for (int i = 0; i < 30; ++i) {
    host.stepFrames(1);
    if (node->isVisible() != wasVisible) ++changes;
    wasVisible = node->isVisible();
  }
  EXPECT_EQ(changes, 6);
  EXPECT_TRUE(node->isVisible());
}

TEST_F(MotionTest, AFallWithAShakeKeepsFallingFromWhereItIs) {
  node->setPosition(512, 517.6f);
  node->runAction(MoveTo::create(22, {512, 38.4f}));
  host.advance(5);
  const Vec2 at = node->position();
  // The targets are fixed from the position at 5 s, while the fall goes on underneath. Two rounds
  // of two 0.08 s moves take 0.32 s.
  node->runAction(Repeat::create(
      Sequence::create({MoveTo::create(0.08, {at.x - 3, at.y}), MoveTo::create(0.08, {at.x + 3, at.y})}), 2));
  // Three frames are 0.05 s, still inside the first move to the left. That move starts at its own
  // target height, so the fall alone changes y.
  host.stepFrames(3);
  EXPECT_LT(node->position().x, 512);
  EXPECT_LT(node->position().y, at.y);
  host.advance(17);
  // The last move of the shake ends at 512 + 3, and the fall, which has no sideways part, does not
  // pull the node back.
  EXPECT_FLOAT_EQ(node->position().x, 515);
  // Each step of the shake moves to the height of the miss, so the second to fourth steps
  // take back what the fall covered during the step before: 0.24 s of a 479.2-unit, 22 s fall,
  // give or take the frames in which the steps change.
  EXPECT_NEAR(node->position().y, 38.4 + 479.2 * 0.24 / 22, 0.4);
  const Vec2 landed = node->position();
  host.advance(5);
  EXPECT_EQ(node->position(), landed);
}

TEST_F(MotionTest, AFallAfterASidewaysMoveKeepsTheNewX) {
  node->setPosition(512, 517.6f);
  node->runAction(MoveTo::create(22, {512, 38.4f}));
  host.advance(3);
  // Moved by hand while the fall is running. The fall's own x change is zero, so the new x
  // survives, and y still arrives on target.
  node->setPosition(480, node->position().y);
  host.advance(19);
  EXPECT_FLOAT_EQ(node->position().x, 480);
  EXPECT_FLOAT_EQ(node->position().y, 38.4f);
}

TEST_F(MotionTest, ANodesPauseHoldsActionsAddedLaterAndSurvivesStoppingThem) {
  node->pause();
  node->runAction(MoveTo::create(1, {100, 0}));
  host.advance(2);
  EXPECT_EQ(node->position(), (Vec2{0, 0}));

  // Stopping the actions does not lift the node's pause, so the action added next is held as well.
  node->stopAllActions();
  node->runAction(MoveTo::create(1, {100, 0}));
  host.advance(2);
  EXPECT_TRUE(node->isPaused());
  EXPECT_EQ(node->position(), (Vec2{0, 0}));

  node->resume();
  // One second is enough for the whole move, which shows that it had not advanced at all during
  // the pause.
  host.advance(1);
  EXPECT_EQ(node->position(), (Vec2{100, 0}));
}

TEST_F(MotionTest, ANodeCanRemoveItselfInItsOwnCallBack) {
  int calls = 0;
  // The callback sits between two moves, so the node leaves the scene while its own sequence still
  // has a step to go. The engine has to get through that frame and not call back again.
  node->runAction(Sequence::create({MoveTo::create(0.1, {5, 5}), CallFuncN::create([&](Node* n) {
                                      ++calls;
                                      n->removeFromParent();
                                    }),
                                    MoveTo::create(0.1, {50, 50})}));
  node = nullptr;  // the scene held the only reference
  host.advance(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(scene->children().empty());
}

TEST_F(MotionTest, WorkStartedDuringAFrameFirstRunsInTheNext) {
  int updates = 0;
  // An interval of 0 means once a frame. The move started here is one frame long, so the node
  // would already be at 10 after the first frame if new work ran at once.
  node->schedule(
      [&](float) {
        ++updates;
        if (updates == 1) node->runAction(MoveTo::create(kFrame, {10, 0}));
      },
      0);
  host.stepFrames(1);
  EXPECT_EQ(node->position(), (Vec2{0, 0}));
  host.stepFrames(1);
  EXPECT_EQ(node->position(), (Vec2{10, 0}));
}

TEST_F(MotionTest, IntervalScheduleFiresOncePerInterval) {
  int fired = 0;
  node->schedule([&](float) { ++fired; }, 1.0f);
  // Half a second past the third firing and as far from the fourth, so frame rounding can't change
  // the count.
  host.advance(3.5);
  EXPECT_EQ(fired, 3);
}

TEST_F(MotionTest, TheEnginesPauseStopsUpdatesSchedulesAndActions) {
  struct Counting : Node {
    int updates = 0;
    void update(float) override { ++updates; }
  };
  auto* counting = new Counting;
  // Created with plain new, so the creating reference is handed to the deferred release; the
  // scene's own reference then keeps the node.
  counting->autorelease();
  scene->addChild(counting);
  counting->scheduleUpdate();
  int fired = 0;
  counting->schedule([&](float) { ++fired; }, 0.1f);
  node->runAction(MoveTo::create(1, {100, 0}));

  Director::instance().pause();
  host.advance(2);
  node->resume();  // resuming a node while the engine is paused runs nothing
  host.advance(1);
  EXPECT_EQ(counting->updates, 0);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(node->position(), (Vec2{0, 0}));

  Director::instance().resume();
  // The move needs exactly this second, so none of the three paused seconds counted towards it.
  host.advance(1);
  EXPECT_GT(counting->updates, 0);
  EXPECT_GT(fired, 0);
  EXPECT_EQ(node->position(), (Vec2{100, 0}));
}

TEST_F(MotionTest, NodesOutsideTheRunningSceneDoNotMove) {
  Node* loose = Node::create();
  // Without a parent nothing else holds the node, and the deferred release would free it at the
  // end of the first frame. The release at the end of the test gives this reference back.
  loose->retain();
  loose->runAction(MoveTo::create(0.5, {100, 0}));
  host.advance(1);
  EXPECT_EQ(loose->position(), (Vec2{0, 0}));
  // The waiting action starts from its beginning once the node is in the running scene.
  scene->addChild(loose);
  host.advance(1);
  EXPECT_EQ(loose->position(), (Vec2{100, 0}));
  loose->release();
}

}  // namespace
}  // namespace engine
