/*
 * Builds the about screen on a headless phone and checks its layout on three screen shapes, its
 * text, the growth of its picture and the way back to the main menu. Constructing an AboutScreen
 * registers the picture's size with the host, and show() then creates the scene. After that the
 * tests read the node tree of whatever scene the director is running. The background holds the
 * text, the picture and the back button in that order, so the accessors find them by position.
 * Tests move time by advancing the host and leave the screen by tapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/CVostrelAbout.h"
#include "scenes/HelloWorld.h"
#include "tests/scenes/SceneTree.h"

namespace {

using engine::Director;
using engine::Label;
using engine::LayerColor;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using headless::HeadlessHost;
using scenetest::buttonLabel;
using scenetest::childAs;

// The picture has to be registered before show(), because the scene looks for it while it is being
// built. Keeping show() apart from the constructor leaves a gap in which a test can change the
// director's state first.
struct AboutScreen : scenetest::Phone {
  explicit AboutScreen(Size frame = {1024, 768}, bool withPicture = true) : Phone(frame) {
    if (withPicture) host.setImage("vostrel.png", {258, 258});
  }
  void show() { Phone::show(CVostrelAbout::createScene()); }
  // Looked up afresh in the running scene on each call, so after a tap on back it no longer refers
  // to the about screen.
  LayerColor* background() const { return childAs<LayerColor>(Director::instance().runningScene(), 0); }
  // Child 1 is the picture only when the image was registered; without it the back button moves up
  // into this place.
  Sprite* picture() const { return childAs<Sprite>(background(), 1); }
  // Taken from the end because the index varies: 2 with the picture, 1 without it.
  engine::Node* backButton() const {
    LayerColor* ground = background();
    return ground->children().back().get();
  }
};

// The text, picture and back positions are relative to the background, which itself sits at
// origin. They therefore do not contain the offset of the visible area.
struct AboutLayoutCase {
  const char* name;
  Size frame;
  Vec2 origin;
  Size textBox;
  Vec2 text, picture, back;
};

class AboutLayoutTest : public ::testing::TestWithParam<AboutLayoutCase> {};

TEST_P(AboutLayoutTest, PlacesTheTextThePictureAndBackOnTheVisibleArea) {
  const AboutLayoutCase& c = GetParam();
  AboutScreen about(c.frame);
  about.show();
  LayerColor* background = about.background();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->position(), c.origin);
  EXPECT_EQ(background->contentSize(), Director::instance().visibleSize());
  EXPECT_EQ(background->color(), (engine::Color3B{32, 78, 139}));
  EXPECT_FALSE(background->cascadesColor());
  ASSERT_EQ(background->children().size(), 3u);

  auto* text = childAs<Label>(background, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->style(), (engine::TextStyle{"Arial", 16, false}));
  // Only the text is centred and top aligned; the label of the back button keeps the default
  // alignment, checked below.
  EXPECT_EQ(text->alignment(),
            (engine::TextAlignment{engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top}));
  EXPECT_TRUE(text->hasBox());
  EXPECT_EQ(text->contentSize(), c.textBox);
  EXPECT_EQ(text->position(), c.text);

  Sprite* picture = about.picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->file(), "vostrel.png");
  EXPECT_EQ(picture->position(), c.picture);
  // No time has been advanced since show(), so the growth has not begun to tell.
  EXPECT_EQ(picture->scaleX(), 1.0f);

  const Label* back = buttonLabel(about.backButton());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->string(), " 返   回");
  EXPECT_EQ(back->style(), (engine::TextStyle{"Arial", 16, true}));
  EXPECT_EQ(back->alignment(), (engine::TextAlignment{}));
  EXPECT_EQ(about.backButton()->position(), c.back);
}

// All places are fractions of the visible size. On 1920x1080 the visible area is 1024 x 576: the
// text box is 0.7 x 1024 = 716.8 wide and 576 / 2 = 288 high, the text is at 0.7 x 576 = 403.2,
// the picture at 172.8 and back at (819.2, 57.6). The long literals are the single precision
// results, since the comparison is for equality.
INSTANTIATE_TEST_SUITE_P(Screens, AboutLayoutTest,
                         ::testing::Values(AboutLayoutCase{"Visible1024x768",
                                                           {1024, 768},
                                                           {0, 0},
                                                           {716.799988f, 384},
                                                           {512, 537.599976f},
                                                           {512, 230.399994f},
                                                           {819.200012f, 76.8000031f}},
                                           AboutLayoutCase{"Wide16by9",
                                                           {1920, 1080},
                                                           {0, 96},
                                                           {716.799988f, 288},
                                                           {512, 403.200012f},
                                                           {512, 172.800003f},
                                                           {819.200012f, 57.5999985f}},
                                           AboutLayoutCase{"FiveByThree",
                                                           {800, 480},
                                                           {0, 76.7999878f},
                                                           {716.799988f, 307.200012f},
                                                           {512, 430.080017f},
                                                           {512, 184.320007f},
                                                           {819.200012f, 61.4400024f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AboutText, IsTheHeadingAndSixParagraphsOnOneLine) {
  AboutScreen about;
  about.show();
  const std::string& text = childAs<Label>(about.background(), 0)->string();
  // Counted in code points, because a Chinese character takes several bytes in UTF-8 and size()
  // would give a larger number.
  EXPECT_EQ(scenetest::codePoints(text), 437u);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);

  const std::string heading = "功能特点：\t\t\t";
  // With a start of 0, rfind can match only at the very beginning, which makes this a test for the
  // prefix.
  ASSERT_EQ(text.rfind(heading, 0), 0u);
  std::vector<std::string> paragraphs;
  std::size_t start = heading.size();
  // Each paragraph ends with two tabs, and start moves past them. After the heading, "A\t\tB\t\t"
  // would give "A" and "B" and leave start at the end of the text; anything after the last pair
  // would leave it short of the end.
  for (std::size_t end; (end = text.find("\t\t", start)) != std::string::npos; start = end + 2)
    paragraphs.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the text ends with two tabs";
  ASSERT_EQ(paragraphs.size(), 6u);
  // A wrong number of separators shows up here: a third tab would open the next paragraph with a
  // tab, and four tabs would make an empty paragraph.
  for (const std::string& paragraph : paragraphs) {
    EXPECT_FALSE(paragraph.empty());
    EXPECT_EQ(paragraph.find('\t'), std::string::npos);
  }
  const std::string& last = paragraphs.back();
  // Finds the first run of at least nine blanks; the check on the character after the ninth makes
  // it exactly nine. If the run ended the text, that index would read the terminating null, which
  // std::string allows.
  const std::size_t blanks = last.find("         ");
  ASSERT_NE(blanks, std::string::npos);
  EXPECT_NE(last[blanks + 9], ' ');
  EXPECT_NE(last.find("鹭汀网络科技有限公司"), std::string::npos);
}

struct GrowthCase {
  const char* name;
  double seconds;
  float scale;
};

class AboutPictureTest : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(AboutPictureTest, GrowsToTwiceItsSizeInHalfASecond) {
  AboutScreen about;
  about.show();
  about.host.advance(GetParam().seconds);
  ASSERT_NE(about.picture(), nullptr);
  EXPECT_EQ(about.picture()->scaleX(), GetParam().scale);
  EXPECT_EQ(about.picture()->scaleY(), GetParam().scale);
}

// The case at three seconds shows that the growth stops at 2 and neither goes on nor repeats.
INSTANTIATE_TEST_SUITE_P(Times, AboutPictureTest,
                         ::testing::Values(GrowthCase{"AtFirst", 0, 1}, GrowthCase{"AfterHalfASecond", 0.5, 2},
                                           GrowthCase{"AfterThreeSeconds", 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AboutScreen, WithoutItsPictureIsBuiltAllTheSame) {
  AboutScreen about({1024, 768}, false);
  about.show();
  LayerColor* background = about.background();
  ASSERT_NE(background, nullptr);
  // Only the text and the back button are left, and the tap below shows that back still works from
  // its new index.
  ASSERT_EQ(background->children().size(), 2u);
  EXPECT_NE(childAs<Label>(background, 0), nullptr);
  about.host.tap(scenetest::centreOnScreen(about.backButton()));
  EXPECT_NE(scenetest::runningSceneAs<HelloWorld>(), nullptr);
}

TEST(AboutScreen, BackOpensANewMainMenu) {
  AboutScreen about;
  about.show();
  about.host.tap(scenetest::centreOnScreen(about.backButton()));
  EXPECT_NE(scenetest::runningSceneAs<HelloWorld>(), nullptr);
  // The single call comes from the new menu, which starts its music when created; the about screen
  // plays nothing of its own.
  ASSERT_EQ(about.host.audioCalls().size(), 1u);
  EXPECT_EQ(about.host.audioCalls()[0].file, "BackMusic.mp3");
}

// A pause that a game left in force stays: the picture stands still, and back still works.
TEST(AboutScreen, KeepsAPauseCarriedOverFromAGame) {
  AboutScreen about;
  // Paused before the scene is built, so a scene that resumed the director while opening would be
  // caught.
  Director::instance().pause();
  about.show();
  about.host.advance(1);
  // One second is twice the time the growth needs, so a scale still at 1 means the action did not
  // run.
  EXPECT_EQ(about.picture()->scaleX(), 1.0f);
  about.host.tap(scenetest::centreOnScreen(about.backButton()));
  EXPECT_NE(scenetest::runningSceneAs<HelloWorld>(), nullptr);
  EXPECT_TRUE(Director::instance().isPaused());
}

}  // namespace
