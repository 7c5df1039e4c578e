// What the learner chooses at start, how the window fits the display, and where assets are found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/AssetLocator.h"
#include "host/desktop/HostOptions.h"

namespace {

struct ArgumentsCase {
  std::vector<const char*> arguments;
  bool accepted;
  engine::Size frame;
  const char* errorSays = "";  // a refusal names what is wrong
};

// Both spellings, "--frame SIZE" and "--frame=SIZE", are accepted, and the first case shows the
// default of 1024x768. Each refused size breaks one thing: a zero side, a missing height, a wrong
// separator, a sign, too large a number, a fraction.
TEST(HostOptions, TheFrameSizeIsOneArgumentOfWholePixels) {
  const std::vector<ArgumentsCase> cases = {
      {{}, true, {1024, 768}},
      {{"--frame", "1920x1080"}, true, {1920, 1080}},
      {{"--frame=800x480"}, true, {800, 480}},
      {{"--frame", "1080x1920"}, true, {1080, 1920}},
      {{"--frame", "0x768"}, false, {}},
      {{"--frame", "1024x"}, false, {}},
      {{"--frame", "1024*768"}, false, {}},
      {{"--frame", "-5x5"}, false, {}},
      {{"--frame", "99999x768"}, false, {}},
      {{"--frame", "12.5x7"}, false, {}},
      {{"--frame"}, false, {}, "--frame needs a size, WIDTHxHEIGHT"},
      {{"--fullscreen"}, false, {}, "unknown argument '--fullscreen'"},
  };
  for (const ArgumentsCase& c : cases) {
    // The first element stands for the program's name, as in main, so the case's own arguments
    // begin at index 1.
    std::vector<const char*> argv = {"quillory"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::string error;
    const std::optional<desktop::HostOptions> options =
        desktop::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.back());
    // The parser's message is printed on a mismatch, and the test stops there, so the branch below
    // can rely on the case's verdict.
    ASSERT_EQ(options.has_value(), c.accepted) << error;
    if (options) {
      EXPECT_EQ(options->frame, c.frame);
    } else {
      EXPECT_FALSE(error.empty());
      EXPECT_NE(error.find(c.errorSays), std::string::npos) << error;
    }
  }
}

struct FitCase {
  engine::Size frame;
  engine::Size usable;
  engine::Size window;
};

// The smaller of the two side ratios decides. For 1080x1920 in 1920x1050 it is 1050 / 1920, so the
// width becomes 590.6 and is cut to 590. A frame that already fits is not enlarged, and a usable
// area of 0x0 leaves the frame as it is.
TEST(HostOptions, AWindowThatWouldNotFitTheDisplayIsShrunkKeepingItsAspect) {
  const std::vector<FitCase> cases = {
      {{1024, 768}, {1920, 1050}, {1024, 768}},
      {{1920, 1080}, {1280, 1000}, {1280, 720}},
      {{1080, 1920}, {1920, 1050}, {590, 1050}},
      {{800, 480}, {0, 0}, {800, 480}},
  };
  for (const FitCase& c : cases) EXPECT_EQ(desktop::windowSizeFor(c.frame, c.usable), c.window);
}

TEST(AssetLocator, AssetsAreLookedForBesideTheExecutableThenInTheSourceTreeThenWhereInstalled) {
  // The executable's folder is passed with its trailing slash, and the ".." stays unresolved in
  // the result, so the places are compared as plain strings.
  const std::vector<std::string> places = desktop::AssetLocator::candidates("/opt/game/bin/");
  ASSERT_GE(places.size(), 4u);
  EXPECT_EQ(places[0], "/opt/game/bin/assets/");
  EXPECT_EQ(places[1], "/opt/game/bin/../share/quillory/assets/");
  EXPECT_EQ(places[2], QUILLORY_TEST_ASSETS);

  const desktop::AssetLocator assets(QUILLORY_TEST_ASSETS);
  EXPECT_EQ(assets.existing("vostrel.png"), std::string(QUILLORY_TEST_ASSETS) + "vostrel.png");
  EXPECT_EQ(assets.existing("missing.png"), "");
  // An absolute path comes back unchanged, without the asset folder put in front.
  EXPECT_EQ(assets.path("/etc/hostname"), "/etc/hostname");
}

}  // namespace
