// Mouse and fingers as engine touches, and the frame loop's clock, window and end events.
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/ViewMapping.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "host/desktop/FrameClock.h"
#include "host/desktop/InputTranslator.h"
#include "tests/host/OffscreenHost.h"

using engine::TouchPhase;
using engine::Vec2;
using engine::ViewMapping;

namespace {

constexpr engine::Size kDesign{1024, 768};

// One pair of matching points, used in both directions: windowPoint counts y downward from the
// top, designPoint upward from the bottom.
struct MappingCase {
  engine::Size window;
  Vec2 windowPoint;
  Vec2 designPoint;
};

// The larger of the two scales is used, so the window is always filled. For 1920 x 1080 that is
// 1.875, showing 1080 / 1.875 = 576 of 768 units. The point (375, 810) gives x 375 / 1.875 = 200
// and y 96 + (1080 - 810) / 1.875 = 240.
TEST(ViewMapping, WindowPointsMapToTheDesignAreaByTheInverseOfTheNoBorderMapping) {
  const std::vector<MappingCase> cases = {
      // 4:3 fills the window exactly; y turns upward.
      {{1024, 768}, {0, 0}, {0, 768}},
      {{1024, 768}, {1024, 768}, {1024, 0}},
      {{1024, 768}, {512, 384}, {512, 384}},
      {{1024, 768}, {100, 700}, {100, 68}},
      // 16:9 scales by 1920 / 1024 and cuts 96 units off the top and the bottom.
      {{1920, 1080}, {0, 0}, {0, 672}},
      {{1920, 1080}, {1920, 1080}, {1024, 96}},
      {{1920, 1080}, {960, 540}, {512, 384}},
      {{1920, 1080}, {375, 810}, {200, 240}},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " at " << c.windowPoint.x << ","
                                    << c.windowPoint.y);
    const ViewMapping mapping{kDesign, c.window};
    const Vec2 design = mapping.toDesign(c.windowPoint);
    EXPECT_NEAR(design.x, c.designPoint.x, 1e-3);
    EXPECT_NEAR(design.y, c.designPoint.y, 1e-3);
    // Starts again from the listed design point and not from the result above, so an error in one
    // direction cannot cancel one in the other.
    const Vec2 back = mapping.toTarget(c.designPoint);
    EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3);
    EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3);
  }
}

// --- SDL events as the window would deliver them

SDL_Event mouseButton(Uint32 type, int x, int y, bool fromTouch = false) {
  SDL_Event e{};
  e.type = type;
  // SDL marks the mouse events it makes from touches with this special id; a real mouse has
  // another, here 0.
  e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, bool fromTouch = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: (0.5, 0.5) in a 1920 x 1080
// window is the same place as the mouse at (960, 540).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The default id of 0 serves events fed straight to the translator; tests of a real host pass its
// window's id.
SDL_Event windowEvent(Uint8 what, Uint32 windowId = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = windowId;
  return e;
}

// One batch as it should come out: a single phase with all the touches that share it.
struct Expected {
  TouchPhase phase;
  std::vector<engine::TouchPoint> points;
};

// Compares order as well as content. The size checks are assertions because the loops index both
// lists; a failed one leaves only this helper, and the calling test goes on.
void expectBatches(const std::vector<desktop::TouchBatch>& actual, const std::vector<Expected>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].phase, expected[i].phase);
    ASSERT_EQ(actual[i].points.size(), expected[i].points.size());
    for (std::size_t k = 0; k < actual[i].points.size(); ++k) {
      EXPECT_EQ(actual[i].points[k].id, expected[i].points[k].id);
      EXPECT_NEAR(actual[i].points[k].location.x, expected[i].points[k].location.x, 1e-3);
      EXPECT_NEAR(actual[i].points[k].location.y, expected[i].points[k].location.y, 1e-3);
    }
  }
}

class Translating : public ::testing::Test {
 protected:
  // Hands over the events as one frame's worth and returns the batches they made. The translator
  // remembers touches in progress between calls, so a press in one feed can be released in a later
  // one.
  std::vector<desktop::TouchBatch> feed(const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) input.handle(e, window);
    return input.take();
  }
  // A window wider than the design area, so that a missing scale or a missing 96-unit offset shows
  // in every expected point.
  ViewMapping window{kDesign, {1920, 1080}};
  desktop::InputTranslator input;
};

TEST_F(Translating, PressDragAndReleaseOfTheMouseAreOneTouchBeganMovedEnded) {
  expectBatches(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540)}), {{TouchPhase::Began, {{0, {512, 384}}}}});
  // Two motions in one frame become one Moved with the last position; the point for (1000, 600) is
  // dropped.
  expectBatches(feed({mouseMotion(1000, 600), mouseMotion(375, 810)}), {{TouchPhase::Moved, {{0, {200, 240}}}}});
  expectBatches(feed({mouseButton(SDL_MOUSEBUTTONUP, 375, 810)}), {{TouchPhase::Ended, {{0, {200, 240}}}}});
  // Without a press the mouse only hovers.
  expectBatches(feed({mouseMotion(10, 10)}), {});
}

TEST_F(Translating, MouseEventsThatSdlMakesUpFromTouchesAreIgnoredSoOneTapIsOneTouch) {
  // The finger alone produces the touch. Without the filter the same tap would begin a second
  // touch and end it while the finger is still down.
  expectBatches(feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540, true),
                      mouseButton(SDL_MOUSEBUTTONUP, 960, 540, true), mouseMotion(10, 10, true)}),
                {{TouchPhase::Began, {{0, {512, 384}}}}});
  expectBatches(feed({finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}), {{TouchPhase::Ended, {{0, {512, 384}}}}});
}

// The engine's ids are small numbers of its own, not SDL's: finger 41 becomes 0 and finger 42
// becomes 1.
TEST_F(Translating, FingersThatComeTogetherMakeOneEventAndKeepTheirOwnIds) {
  expectBatches(feed({finger(SDL_FINGERDOWN, 41, 0.0f, 0.0f), finger(SDL_FINGERDOWN, 42, 1.0f, 1.0f)}),
                {{TouchPhase::Began, {{0, {0, 672}}, {1, {1024, 96}}}}});
  // A change of phase starts a new batch, so the order of events is kept. Finger 41 lifts and
  // frees id 0, which finger 43 then takes, while finger 42 keeps id 1 throughout.
  expectBatches(feed({finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f), finger(SDL_FINGERUP, 41, 0.0f, 0.0f),
                      finger(SDL_FINGERDOWN, 43, 0.5f, 0.5f)}),
                {{TouchPhase::Moved, {{1, {512, 384}}}},
                 {TouchPhase::Ended, {{0, {0, 672}}}},
                 {TouchPhase::Began, {{0, {512, 384}}}}});
}

TEST_F(Translating, LosingFocusCancelsEveryTouchInProgressAndItsReleaseIsIgnored) {
  // The mouse and the fingers share one set of ids: the mouse takes 0 and the finger 1.
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540), finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f)});
  expectBatches(feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
                {{TouchPhase::Cancelled, {{0, {512, 384}}, {1, {1024, 96}}}}});
  // The touches were forgotten when they were cancelled, so a late release must not end them a
  // second time.
  expectBatches(feed({mouseButton(SDL_MOUSEBUTTONUP, 960, 540), finger(SDL_FINGERUP, 5, 1.0f, 1.0f)}), {});
}

// Times are absolute seconds and step() returns the difference from the last one. The first call
// has nothing to compare with and gives 0; the gap of 4.98 seconds up to 15.0 is cut to
// kLongestStep; after restart(100.0) the next step counts from 100.
TEST(FrameClock, ALongFrameIsClampedAndARestartForgetsTheTimeAway) {
  desktop::FrameClock clock;
  EXPECT_FLOAT_EQ(clock.step(10.0), 0);
  EXPECT_FLOAT_EQ(clock.step(10.02), 0.02f);
  EXPECT_FLOAT_EQ(clock.step(15.0), static_cast<float>(desktop::FrameClock::kLongestStep));
  clock.restart(100.0);
  EXPECT_FLOAT_EQ(clock.step(100.01), 0.01f);
}

// --- the frame loop of a real host

// Records what the engine tells the application.
class RecordingApplication final : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    ++background;
    // The director is stopped and started by the application, as a game would do it, so the tests
    // see the host and the director working together.
    engine::Director::instance().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    ++foreground;
    engine::Director::instance().startAnimation();
  }
  int background = 0;
  int foreground = 0;
};

// Records every step of the per-frame update and every touch.
class RecordingLayer final : public engine::Layer {
 public:
  // Both calls are needed for anything to be recorded: one lets touches reach the layer, the other
  // has update() called in each frame.
  bool init() override {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
  }
  void update(float elapsed) override { steps.push_back(elapsed); }
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::TouchEvent*) override {
    record("began", touches);
  }
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::TouchEvent*) override {
    record("ended", touches);
  }
  // Stores the location by value, so the record does not depend on the Touch objects after the
  // call.
  void record(const char* phase, const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* t : touches) touched.push_back({phase, t->location()});
  }
  std::vector<float> steps;
  std::vector<std::pair<std::string, Vec2>> touched;
};

// Drives a real host by calling turn() with made-up times, so no test has to wait for the clock.
class FrameLoop : public ::testing::Test {
 protected:
  FrameLoop() {
    auto* scene = engine::Scene::create();
    layer = engine::makeNode<RecordingLayer>();
    scene->addChild(layer);
    engine::Director::instance().runWithScene(scene);
    // Opening the window can leave events in SDL's queue. They are dropped here so that the first
    // turn sees only what the test pushes.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void push(SDL_Event event) { SDL_PushEvent(&event); }
  Uint32 windowId() { return SDL_GetWindowID(view.host.window()); }

  hosttest::OffscreenView view;
  RecordingApplication app;
  RecordingLayer* layer = nullptr;
};

// Two long gaps are played, from 1.04 to 20 while minimised and from 20 to 31 across the restore.
// Neither may reach the scene as elapsed time.
TEST_F(FrameLoop, MinimiseAndRestoreAreBackgroundAndForegroundAndTheTimeAwayIsNotStepped) {
  view.host.turn(1.0);
  view.host.turn(1.02);
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED, windowId()));
  view.host.turn(1.04);
  view.host.turn(20.0);
  EXPECT_EQ(app.background, 1);
  // Taken while still minimised, so the later check proves that updates resumed after the restore.
  const std::size_t stepsBeforeRestore = layer->steps.size();
  push(windowEvent(SDL_WINDOWEVENT_RESTORED, windowId()));
  view.host.turn(31.0);
  view.host.turn(31.02);
  EXPECT_EQ(app.foreground, 1);

  ASSERT_GE(layer->steps.size(), stepsBeforeRestore + 1);
  // Turns that run the scene are 0.02 seconds apart; the extra thousandth is for rounding.
  for (float step : layer->steps) EXPECT_LE(step, 0.021f);
  EXPECT_FALSE(view.host.ended());
}

TEST_F(FrameLoop, MouseEventsReachTheSceneAsTouchesAtDesignCoordinates) {
  // The window's real size is asked for, so the test holds whatever size the host opened.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(view.host.window(), &width, &height);
  SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, width / 4, height / 4);
  SDL_Event up = mouseButton(SDL_MOUSEBUTTONUP, width / 4, height / 4);
  // The events carry the window's id, as real ones from SDL would.
  down.button.windowID = up.button.windowID = windowId();
  push(down);
  push(up);
  // Press and release are both waiting, so one turn must deliver both, in order, and not merge
  // them.
  view.host.turn(1.0);

  const Vec2 expected = view.host.pointMapping().toDesign({width / 4.0f, height / 4.0f});
  ASSERT_EQ(layer->touched.size(), 2u);
  EXPECT_EQ(layer->touched[0].first, "began");
  EXPECT_EQ(layer->touched[1].first, "ended");
  EXPECT_NEAR(layer->touched[1].second.x, expected.x, 1e-3);
  EXPECT_NEAR(layer->touched[1].second.y, expected.y, 1e-3);
  // A quarter of the way down the window is in its upper half, so y must be above 384; this
  // catches a missing flip without relying on the mapping used for the expected point.
  EXPECT_GT(layer->touched[1].second.y, kDesign.height / 2);
}

TEST_F(FrameLoop, ClosingTheWindowOrTheEnginesEndStopsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL's quit event takes effect in the turn that reads it.
  push(quit);
  view.host.turn(1.0);
  EXPECT_TRUE(view.host.ended());
}

// Needs no turn: the host sees at once that the director has ended, so run() returns without
// waiting and gives 0, the exit status for a normal end.
TEST_F(FrameLoop, TheEnginesEndStopsTheLoopWithStatusZero) {
  engine::Director::instance().end();
  EXPECT_TRUE(view.host.ended());
  EXPECT_EQ(view.host.run(), 0);
}

}  // namespace
