/*
 * Checks the consent screen: its panels, texts and buttons, and what agreeing and disagreeing do.
 * A ConsentScreen shows the scene at once, and the tests reach its parts through the Child
 * indices, which follow the order of the scene's children. The buttons are tapped where they lie
 * on the screen. The outcome is then read from the running scene, the host's count of end requests
 * and the marker file in the host's writable directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/HelloWorld.h"
#include "scenes/NoticeClass.h"
#include "tests/scenes/SceneTree.h"

namespace {

using engine::Director;
using engine::Label;
using engine::LayerColor;
using engine::Size;
using engine::Vec2;
using headless::HeadlessHost;
using scenetest::buttonLabel;
using scenetest::childAs;

// Children of the consent scene in drawing order.
enum Child : std::size_t { kFullScreen, kTopBand, kBottomBand, kDisagree, kAgree, kTitle, kChildCount };

struct ConsentScreen : scenetest::Phone {
  explicit ConsentScreen(Size frame = {1024, 768}) : Phone(frame) { scene = show(NoticeClass::createScene()); }
  engine::Node* child(Child which) const { return scene->children().at(which).get(); }
  void tap(Child button) { host.tap(scenetest::centreOnScreen(child(button))); }
  // The name is appended without a separator, so the directory has to end with one.
  std::string markerFile() const { return host.writableDirectory() + "privacy.plist"; }

  NoticeClass* scene = nullptr;
};

// An ASSERT in a helper returns from the helper only; after a failed cast the calling test goes on
// to its next check.
void expectPanel(const engine::Node* node, Size size, Vec2 centre, int zOrder) {
  auto* panel = dynamic_cast<const LayerColor*>(node);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->contentSize(), size);
  EXPECT_TRUE(panel->positionedByAnchor());
  EXPECT_EQ(panel->anchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(panel->position(), centre);
  EXPECT_EQ(panel->color(), (engine::Color3B{90, 100, 255}));
  EXPECT_EQ(panel->opacity(), 255);
  EXPECT_EQ(panel->zOrder(), zOrder);
}

// Text and style belong to the label inside the button, but position and z order are those of the
// menu around it.
void expectButton(const engine::Node* menu, const char* text, Vec2 centre) {
  const Label* label = buttonLabel(menu);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->string(), text);
  EXPECT_EQ(label->style(), (engine::TextStyle{"Marker Felt", 32, true}));
  EXPECT_EQ(menu->position(), centre);
  EXPECT_EQ(menu->zOrder(), 2);
}

// The screen uses the whole design area, so a wide phone shows the same numbers.
class ConsentLayoutTest : public ::testing::TestWithParam<Size> {};

TEST_P(ConsentLayoutTest, LaysOutTheWindowWithTwoBandsTheTermsAndTwoButtons) {
  ConsentScreen screen(GetParam());
  ASSERT_EQ(screen.scene->children().size(), static_cast<std::size_t>(kChildCount));
  // The full-screen panel lies at z 0, the bands and buttons at 2 and the title at 3, so the bands
  // cover the panel and the title stays on top. Each band is 0.2 x 768 = 153.6 high; the top one,
  // centred at 691.2, reaches from 614.4 to the upper edge at 768.
  expectPanel(screen.child(kFullScreen), {1024, 768}, {512, 384}, 0);
  expectPanel(screen.child(kTopBand), {1024, 153.600006f}, {512, 691.200012f}, 2);
  expectPanel(screen.child(kBottomBand), {1024, 153.600006f}, {512, 153.600006f}, 2);
  expectButton(screen.child(kDisagree), "不同意协议", {307.200012f, 153.199997f});
  expectButton(screen.child(kAgree), "同意协议", {716.799988f, 153.199997f});

  const engine::TextAlignment centredTop{engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top};
  auto* title = childAs<Label>(screen.scene, kTitle);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->string(), "使用条款和隐私政策:");
  EXPECT_EQ(title->style(), (engine::TextStyle{"Arial", 22, false}));
  EXPECT_EQ(title->alignment(), centredTop);
  EXPECT_EQ(title->position(), (Vec2{512, 729.599976f}));
  EXPECT_EQ(title->zOrder(), 3);

  // The terms ride on the bottom band: a box of 800 x 600 centred at (512, 307.2).
  engine::Node* band = screen.child(kBottomBand);
  // The band's lower edge is at 153.6 - 76.8 = 76.8. The text at 230.4 inside the band is
  // therefore at 307.2 on the screen, and its 600 high box reaches from 7.2 to 607.2, far beyond
  // the band itself.
  ASSERT_EQ(band->children().size(), 1u);
  auto* terms = childAs<Label>(band, 0);
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->tag(), 100);
  EXPECT_EQ(terms->style(), (engine::TextStyle{"Arial", 15, false}));
  EXPECT_EQ(terms->alignment(), centredTop);
  EXPECT_EQ(terms->contentSize(), (Size{800, 600}));
  EXPECT_EQ(terms->position(), (Vec2{512, 230.399994f}));
  const engine::Rect onScreen = terms->nodeToWorldTransform().apply(engine::Rect{0, 0, 800, 600});
  // Sums of the rounded band and text positions: equal up to their rounding.
  EXPECT_NEAR(onScreen.minX(), 112, 1e-4);
  EXPECT_NEAR(onScreen.minY(), 7.2, 1e-4);
  EXPECT_NEAR(onScreen.maxY(), 607.2, 1e-4);
  // The terms are a child of the band, so a search by tag among the scene's own children does not
  // find them.
  EXPECT_EQ(screen.scene->getChildByTag(100), nullptr);

  // It stands still.
  screen.host.advance(5);
  EXPECT_EQ(terms->position(), (Vec2{512, 230.399994f}));
  EXPECT_EQ(terms->parent(), band);
}

INSTANTIATE_TEST_SUITE_P(Frames, ConsentLayoutTest,
                         ::testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{800, 480}), [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

TEST(ConsentTerms, AreOneParagraphOfTheAgreedShape) {
  ConsentScreen screen;
  const std::string& text = childAs<Label>(screen.child(kBottomBand), 0)->string();
  EXPECT_EQ(scenetest::codePoints(text), 1182u);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  // The leading blank is part of the terms and sets this heading apart from the title label, which
  // has none.
  EXPECT_EQ(text.rfind(" 使用条款和隐私政策:", 0), 0u);
  EXPECT_NE(text.find("拾贝"), std::string::npos);
  const std::string company = "鹭汀网络科技有限公司";
  // Without this check a shorter text would make the unsigned subtraction below wrap around.
  ASSERT_GE(text.size(), company.size());
  EXPECT_EQ(text.substr(text.size() - company.size()), company);
}

TEST(ConsentButtons, AgreeWritesTheMarkerAndOpensTheMainMenu) {
  ConsentScreen screen;
  screen.tap(kAgree);
  EXPECT_NE(scenetest::runningSceneAs<HelloWorld>(), nullptr);
  EXPECT_EQ(screen.host.endRequests(), 0);
  ASSERT_TRUE(engine::FileUtils::fileExists(screen.markerFile()));
  const engine::ValueMap marker = engine::FileUtils::readValueMap(screen.markerFile());
  // Comparing the whole map also rules out extra entries. The type is checked on its own because
  // the marker holds the string "1" and not a number.
  EXPECT_EQ(marker, (engine::ValueMap{{"privacy", engine::Value("1")}}));
  EXPECT_EQ(engine::valueFor(marker, "privacy").type(), engine::Value::Type::String);
}

TEST(ConsentButtons, AgreeOpensTheMainMenuEvenWhenTheMarkerCannotBeWritten) {
  ConsentScreen screen;
  // A folder at that path keeps the file from being written. fileExists() must still answer false
  // afterwards, although something of that name is there.
  std::filesystem::create_directory(screen.markerFile());  // a folder in the marker's place
  screen.tap(kAgree);
  EXPECT_NE(scenetest::runningSceneAs<HelloWorld>(), nullptr);
  EXPECT_FALSE(engine::FileUtils::fileExists(screen.markerFile()));
}

TEST(ConsentButtons, DisagreeEndsTheAppAndWritesNothing) {
  ConsentScreen screen;
  screen.tap(kDisagree);
  // The host counts the request and the test runs on, so the scene and the files can be examined
  // afterwards.
  EXPECT_EQ(screen.host.endRequests(), 1);
  EXPECT_EQ(Director::instance().runningScene(), screen.scene);
  // The whole directory has to be empty, which covers any other file as well as the marker.
  EXPECT_TRUE(std::filesystem::is_empty(screen.host.writableDirectory()));
}

}  // namespace
