/*
 * Starts the app on the headless host and checks what start-up leaves behind: the view, the first
 * scene, the log and the files. Each test makes its host first, because the host supplies the
 * writable directory and records the log. Files or engine state that start-up should meet are
 * prepared next, and only then is the system started. Two suites run the same body over a table of
 * cases, one for frame sizes and one for states of the consent marker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/HelloWorld.h"
#include "scenes/NoticeClass.h"
#include "tests/scenes/SceneTree.h"

namespace {

using engine::Application;
using engine::Director;
using engine::Size;
using headless::HeadlessHost;
using scenetest::runningSceneAs;

// A frame size in pixels and the content scale that start-up must choose for it.
struct ScaleCase {
  Size frame;
  float contentScale;
};

class LaunchTest : public ::testing::TestWithParam<ScaleCase> {};

// The frame height alone picks the content scale; the view always gets the same design area.
TEST_P(LaunchTest, SetsUpTheViewTheFrameRateAndTheContentScale) {
  const ScaleCase& c = GetParam();
  HeadlessHost host(c.frame);
  ASSERT_TRUE(host.start());
  Director& director = Director::instance();
  ASSERT_NE(director.openGLView(), nullptr);
  EXPECT_EQ(director.openGLView()->name(), "quillory");
  EXPECT_EQ(director.openGLView()->frameSize(), c.frame);
  EXPECT_EQ(director.winSize(), (Size{1024, 768}));
  // The larger ratio wins, so the design area covers the frame both ways and may overhang it. A
  // 1080 x 1920 frame gives 1.05 and 2.5, so the scale is 2.5 and the design is 2560 pixels wide.
  EXPECT_EQ(director.openGLView()->scale(), std::max(c.frame.width / 1024, c.frame.height / 768));
  // The exact single-precision value of 1/60; the double 1.0 / 60 would not compare equal.
  EXPECT_EQ(director.animationInterval(), 0.0166666675f);
  EXPECT_EQ(director.contentScaleFactor(), c.contentScale);
}

// The pairs 320 and 321, then 768 and 769, stand on either side of the two steps in height. The
// 2000 x 320 frame shows that a great width alone leaves the scale at 1.
INSTANTIATE_TEST_SUITE_P(Frames, LaunchTest,
                         ::testing::Values(ScaleCase{{480, 320}, 1.0f}, ScaleCase{{2000, 320}, 1.0f},
                                           ScaleCase{{480, 321}, 2.13333344f}, ScaleCase{{1024, 768}, 2.13333344f},
                                           ScaleCase{{1024, 769}, 4.26666689f}, ScaleCase{{1920, 1080}, 4.26666689f},
                                           ScaleCase{{1080, 1920}, 4.26666689f}, ScaleCase{{800, 480}, 2.13333344f}),
                         [](const auto& info) {
                           // Names each case by its frame, such as 480x320. The names must differ
                           // within the suite, so no frame size may be listed twice.
                           return std::to_string(static_cast<int>(info.param.frame.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.frame.height));
                         });

TEST(Launch, KeepsAViewTheEngineAlreadyHas) {
  HeadlessHost host({800, 480});
  // The earlier view has another design size, so the test can tell that start-up keeps the view
  // itself but still sets its own design resolution.
  host.openView({480, 320});
  engine::GLView* existing = Director::instance().openGLView();
  ASSERT_TRUE(host.start());
  EXPECT_EQ(Director::instance().openGLView(), existing);
  EXPECT_EQ(Director::instance().winSize(), (Size{1024, 768}));
}

TEST(Launch, AsksForEightBitColourDepth24Stencil8AndNoMultisampling) {
  HeadlessHost host;
  // Each attribute first gets a value other than the expected one, so the comparison passes only
  // if start-up sets all seven.
  engine::GLView::setGLContextAttrs({1, 1, 1, 1, 1, 1, 4});
  ASSERT_TRUE(host.start());
  EXPECT_EQ(engine::GLView::glContextAttrs(), (engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}));
}

TEST(StartHook, CalledTwiceLeavesOneDelegateTheSecond) {
  HeadlessHost host;
  quilloryAppStart(nullptr);
  // Kept for its address alone: the second call destroys this object, so nothing may be read
  // through the pointer after that.
  const Application* first = Application::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Application::liveCount(), 1);
  quilloryAppStart(nullptr);
  const Application* second = Application::instance();
  ASSERT_NE(second, nullptr);
  // Both were alive at once: the second was made before the first was destroyed.
  EXPECT_NE(second, first);
  // The first is gone: the second is the one delegate alive.
  EXPECT_EQ(Application::liveCount(), 1);

  // One line for each call of the hook.
  ASSERT_EQ(host.logLines().size(), 2u);
  for (const engine::LogLine& line : host.logLines()) {
    EXPECT_TRUE(line.android);
    EXPECT_EQ(line.priority, engine::LogPriority::Debug);
    EXPECT_EQ(line.tag, "main");
    EXPECT_EQ(line.text, "quilloryAppStart");
  }
}

// What stands at the marker's path before the start: nothing, three kinds of file, or a folder.
enum class Marker { None, EmptyFile, Garbage, Written, Folder };

struct FirstSceneCase {
  const char* name;
  Marker marker;
  bool mainMenu;
  bool toldWhy = false;  // a notice says why consent cannot be kept
};

class FirstSceneTest : public ::testing::TestWithParam<FirstSceneCase> {};

// Only a file at the marker's place counts, whatever it holds.
TEST_P(FirstSceneTest, IsTheMainMenuOnlyWhenTheMarkerFileExists) {
  const FirstSceneCase& c = GetParam();
  HeadlessHost host;
  // Joined without a slash because the host's directory already ends in one.
  const std::string marker = host.writableDirectory() + "privacy.plist";
  switch (c.marker) {
    case Marker::None:
      break;
    case Marker::EmptyFile:
      // The unnamed stream creates the file and closes it at the end of the statement, so the file
      // is complete before the start.
      std::ofstream{marker};
      break;
    case Marker::Garbage:
      std::ofstream{marker} << "not a property list";
      break;
    case Marker::Written:
      std::ofstream{marker} << R"(<?xml version="1.0" encoding="UTF-8"?>)"
                            << R"(<plist version="1.0"><dict><key>privacy</key><string>1</string></dict></plist>)";
      break;
    case Marker::Folder:
      std::filesystem::create_directory(marker);
      break;
  }
  // The marker has to be in place by now, since start-up picks the first scene from it.
  ASSERT_TRUE(host.start());
  EXPECT_EQ(runningSceneAs<HelloWorld>() != nullptr, c.mainMenu);
  EXPECT_EQ(runningSceneAs<NoticeClass>() != nullptr, !c.mainMenu);
  std::vector<std::string> notices;
  for (const engine::LogLine& line : host.logLines())
    if (line.notice) notices.push_back(line.text);
  // An assertion that ends the test, so notices[0] below is never read from an empty list.
  ASSERT_EQ(notices.size(), c.toldWhy ? 1u : 0u);
  if (c.toldWhy) {
    EXPECT_NE(notices[0].find("privacy.plist"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("terms of use come at every start"), std::string::npos) << notices[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Markers, FirstSceneTest,
                         ::testing::Values(FirstSceneCase{"NoMarker", Marker::None, false},
                                           FirstSceneCase{"EmptyFile", Marker::EmptyFile, true},
                                           FirstSceneCase{"NotAPropertyList", Marker::Garbage, true},
                                           FirstSceneCase{"WrittenMarker", Marker::Written, true},
                                           FirstSceneCase{"FolderOfThatName", Marker::Folder, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A save cut short by a crash leaves its temporary file; the next start clears it away.
TEST(StartUp, RemovesWhatAnInterruptedSaveLeft) {
  HeadlessHost host;
  const std::string left = host.writableDirectory() + ".IniQuillory.plist.tmp-Ab12Cd";
  std::ofstream{left} << "half a save";
  // Dates the file five minutes back, so that start-up meets an old leftover. This comes after the
  // write, which would otherwise renew the time.
  std::filesystem::last_write_time(left, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  ASSERT_TRUE(host.start());
  EXPECT_FALSE(std::filesystem::exists(left));
}

// The consent screen comes until agree is tapped, the main menu from then on; nothing is
// logged but the start hook's line.
TEST(StartUp, AsksForConsentUntilTheLearnerAgrees) {
  // One host serves all three starts, so the directory carries the marker from one to the next and
  // the log keeps growing.
  HeadlessHost host;
  ASSERT_TRUE(host.start());
  NoticeClass* consent = runningSceneAs<NoticeClass>();
  ASSERT_NE(consent, nullptr);
  host.stepFrames(3);
  ASSERT_TRUE(host.start());
  // Fetched again because the second start shows its own scene; the earlier pointer must not be
  // used for the tap.
  consent = runningSceneAs<NoticeClass>();
  ASSERT_NE(consent, nullptr);

  // Children count in drawing order, with equal orders as they were added: the full panel, the top
  // band, the bottom band, disagree, agree, then the title. Agree is therefore at 4, although init
  // adds it last; a new child or another z-order in NoticeClass can shift it.
  host.tap(scenetest::centreOnScreen(consent->children().at(4).get()));  // agree
  EXPECT_NE(runningSceneAs<HelloWorld>(), nullptr);
  host.stepFrames(3);
  ASSERT_TRUE(host.start());
  EXPECT_NE(runningSceneAs<HelloWorld>(), nullptr);

  // Three starts, one hook line each.
  ASSERT_EQ(host.logLines().size(), 3u);
  for (const engine::LogLine& line : host.logLines()) EXPECT_EQ(line.tag, "main");
}

// Background and foreground stop and start drawing, and touch nothing else: not the scene, not
// a pause, not the music, not the files.
TEST(StartUp, BackgroundAndForegroundOnlyStopAndStartTheAnimation) {
  HeadlessHost host;
  ASSERT_TRUE(host.start());
  Director& director = Director::instance();
  engine::Scene* shown = director.runningScene();
  // Paused beforehand, so that a return to the foreground which also resumed the director would
  // show up below.
  director.pause();
  const std::size_t soundsBefore = host.audioCalls().size();

  Application::instance()->applicationDidEnterBackground();
  EXPECT_FALSE(director.isAnimating());
  // Even a direct call to the main loop must report that no frame was run while in the background.
  EXPECT_FALSE(director.mainLoop(director.animationInterval()));
  Application::instance()->applicationWillEnterForeground();
  EXPECT_TRUE(director.isAnimating());

  EXPECT_TRUE(director.isPaused());
  EXPECT_EQ(director.runningScene(), shown);
  EXPECT_EQ(host.audioCalls().size(), soundsBefore);
  // No consent was given here, so not even the marker may have been written.
  EXPECT_TRUE(std::filesystem::is_empty(host.writableDirectory()));
}

}  // namespace
