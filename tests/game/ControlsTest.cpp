/*
 * Checks the on-screen controls: where the four buttons and the letter keys stand on screens of
 * different shapes, the order they are made in, and what pressing them does. The layout suite
 * gives the host a frame and a text size before the game opens, then looks up each control by its
 * label. The other tests press controls and move the host's clock to see what stands still under a
 * pause. The pause belongs to the shared Director and not to a game, so it outlives a change of
 * scene.
 */
#include <array>

#include "engine/files/FileUtils.h"

#include "scenes/HelloWorld.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

struct Placed {
  const char* text;
  Vec2 centre;
};

struct LayoutCase {
  const char* name;
  Size frame;
  Size probe;  // the digit "0" in Arial of the key size
  // Both font sizes go with the visible width: 1024 gives 25 and 34, 960 gives 24 and 32.
  float buttonSize, keySize;
  std::array<Placed, 4> buttons;
  std::array<Placed, 7> keys;  // the ends of each row and one key inside
};

class ControlsLayoutTest : public GameTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  ControlsLayoutTest() : GameTest(GetParam().frame) {
    // Must be set before the game opens, because the keyboard takes its spacing from the measured
    // digit while it is built.
    host.setTextSize("Arial", GetParam().keySize, "0", GetParam().probe);
  }
};

TEST_P(ControlsLayoutTest, PlacesButtonsByTheVisibleSizeAndKeysInWholeUnits) {
  const LayoutCase& c = GetParam();
  QuilloryT* game = open(1, 1);
  // A failed ASSERT leaves just this lambda, so the remaining controls are still checked; the
  // trace names the one that failed.
  const auto expectPlaced = [game](const Placed& placed, float size) {
    SCOPED_TRACE(placed.text);
    engine::Menu* menu = control(game, placed.text);
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->position().x, placed.centre.x);
    EXPECT_FLOAT_EQ(menu->position().y, placed.centre.y);
    EXPECT_EQ(itemLabel(menu)->style(), (engine::TextStyle{"Arial", size, true}));
  };
  for (const Placed& button : c.buttons) expectPlaced(button, c.buttonSize);
  for (const Placed& key : c.keys) expectPlaced(key, c.keySize);
}

// Keys and rows are one key size plus the digit's width apart: 34 + 19 = 53, so M, six keys after
// Z, is at 326 + 318 = 644. Each higher row starts one digit width further left: 326, 307, 288.
// The bottom row is at the digit's height plus the visible origin, 39 + 96 = 135 on the 16:9
// screen. Buttons ignore the origin and stand at 0.5 or 0.6 of the visible height.
INSTANTIATE_TEST_SUITE_P(
    Screens, ControlsLayoutTest,
    ::testing::Values(
        LayoutCase{"FourByThree",
                   {1024, 768},
                   {19, 39},
                   25,
                   34,
                   {{{"back", {61.44f, 384}},
                     {"pause", {61.44f, 460.8f}},
                     {"start", {972.8f, 460.8f}},
                     {"hint", {972.8f, 384}}}},
                   {{{"Z", {326, 39}},
                     {"M", {644, 39}},
                     {"A", {307, 92}},
                     {"S", {360, 92}},
                     {"L", {731, 92}},
                     {"Q", {288, 145}},
                     {"P", {765, 145}}}}},
        LayoutCase{"SixteenByNine",
                   {1024, 576},
                   {19, 39},
                   25,
                   34,
                   {{{"back", {61.44f, 288}},
                     {"pause", {61.44f, 345.6f}},
                     {"start", {972.8f, 345.6f}},
                     {"hint", {972.8f, 288}}}},
                   {{{"Z", {326, 135}},
                     {"M", {644, 135}},
                     {"A", {307, 188}},
                     {"S", {360, 188}},
                     {"L", {731, 188}},
                     {"Q", {288, 241}},
                     {"P", {765, 241}}}}},
        // Visible 1024 x 614.4 from (0, 76.8): 39.6 + 76.8 = 116.4 puts the bottom row at 116.
        LayoutCase{"FiveByThree",
                   {800, 480},
                   {19, 39.6f},
                   25,
                   34,
                   {{{"back", {61.44f, 307.2f}},
                     {"pause", {61.44f, 368.64f}},
                     {"start", {972.8f, 368.64f}},
                     {"hint", {972.8f, 307.2f}}}},
                   {{{"Z", {326, 116}},
                     {"M", {644, 116}},
                     {"A", {307, 169}},
                     {"S", {360, 169}},
                     {"L", {731, 169}},
                     {"Q", {288, 222}},
                     {"P", {765, 222}}}}},
        // Visible 960 x 768 from (32, 0): no x adds the origin; F = 32, step = 50.
        LayoutCase{
            "Wide",
            {1280, 1024},
            {18, 37},
            24,
            32,
            {{{"back", {57.6f, 384}}, {"pause", {57.6f, 460.8f}}, {"start", {912, 460.8f}}, {"hint", {912, 384}}}},
            {{{"Z", {305, 37}},
              {"M", {605, 37}},
              {"A", {287, 87}},
              {"S", {337, 87}},
              {"L", {687, 87}},
              {"Q", {269, 137}},
              {"P", {719, 137}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, MakesTheButtonsThenTheKeysRowByRowFromTheBottom) {
  QuilloryT* game = open(1, 1);
  std::string order;
  for (const auto& child : game->children()) {
    const Label* label = itemLabel(child.get());
    // Children without an item label, such as the background and the counter lines, are no
    // controls and are passed over.
    if (!label) continue;
    order += label->string().size() == 1 ? label->string() : "[" + label->string() + "]";
  }
  EXPECT_EQ(order, "[back][pause][start][hint]ZXCVBNMASDFGHJKLQWERTYUIOP");
}

// The pause keeps all 26 letters in the list at once; on a running engine the early ones could
// finish their flight and leave it. Counting and sound do not wait for the engine.
TEST_F(GameTest, EveryKeySendsItsLetterInLowerCaseEvenWhilePaused) {
  QuilloryT* game = open(1, 1);
  press("pause");
  EXPECT_TRUE(Director::instance().isPaused());
  const std::string letters = "qwertyuiopasdfghjklzxcvbnm";
  for (char letter : letters) key(std::string(1, letter));
  ASSERT_EQ(game->letterLabels->count(), letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(game->letterLabels->atAs<Node>(i)->name(), std::string(1, letters[i]));
    EXPECT_EQ(game->letterLabels->atAs<Label>(i)->string(), std::string(1, letters[i]));
  }
  EXPECT_EQ(game->answerCount, 26);
  EXPECT_EQ(game->curAnswerCount, 26);
  EXPECT_EQ(text(204), "Answer count:26");
  EXPECT_EQ(host.audioCalls().size(), 26u);
  EXPECT_EQ(host.audioCalls().back().file, "SendChar.mp3");
  EXPECT_FALSE(host.audioCalls().back().loop);
  EXPECT_EQ(host.audioCalls().back().pitch, 1.0f);
  EXPECT_EQ(host.audioCalls().back().pan, 0.0f);
  EXPECT_EQ(host.audioCalls().back().gain, 1.0f);

  // The letters wait at their start until the engine runs again.
  host.advance(1);
  // Half the width and a twentieth of the height: 0.05 x 768 = 38.4.
  EXPECT_EQ(game->letterLabels->atAs<Node>(0)->position(), (Vec2{512, 38.4f}));
  press("start");
  host.advance(0.5);
  EXPECT_TRUE(game->letterLabels->empty());
}

TEST_F(GameTest, PauseTwiceOrStartWhileRunningChangesNothingFurther) {
  open(1, 1);
  press("start");
  EXPECT_FALSE(Director::instance().isPaused());
  press("pause");
  press("pause");
  EXPECT_TRUE(Director::instance().isPaused());
  const Vec2 at = question()->position();
  host.advance(1);
  EXPECT_EQ(question()->position(), at);
  // One "start" undoes both presses of "pause", so pauses are not counted.
  press("start");
  host.advance(1);
  EXPECT_LT(question()->position().y, at.y);
}

struct PausedCase {
  const char* name;
  int chapter, index;  // where the game opens
  bool pressPause;     // else the chapter ends at once and its panel pauses the engine
};

class BackWhilePausedTest : public GameTest, public ::testing::WithParamInterface<PausedCase> {};

// Leaving does not resume the engine, so the next game opens frozen, whether the pause came from
// the button or from the panel.
TEST_P(BackWhilePausedTest, SavesAndOpensTheMainMenuLeavingThePauseOn) {
  const PausedCase& c = GetParam();
  QuilloryT* game = open(1, c.chapter, c.index);
  if (c.pressPause) press("pause");
  ASSERT_TRUE(Director::instance().isPaused());
  ASSERT_EQ(panels().size(), c.pressPause ? 0u : 1u);
  // Read before "back" replaces the scene. It is 1 in both cases: one word shown, or one search
  // that found none.
  const int asked = game->totalCount;
  press("back");
  EXPECT_NE(dynamic_cast<HelloWorld*>(Director::instance().runningScene()), nullptr);
  EXPECT_TRUE(Director::instance().isPaused());
  const engine::ValueMap saved = engine::FileUtils::readValueMap(host.writableDirectory() + "IniQuillory.plist");
  // The whole map is compared, so an additional key would fail the test too. Nothing was answered
  // or hinted, which leaves the total as the one value above zero.
  EXPECT_EQ(saved, (engine::ValueMap{{"strTotal", engine::Value(asked)},
                                     {"strvTip", engine::Value(0)},
                                     {"strScore", engine::Value(0)},
                                     {"strSendChar", engine::Value(0)}}));

  // The next game stands still until its own "start".
  QuilloryT* next = open(1, 1);
  const Vec2 at = question()->position();
  host.advance(1);
  EXPECT_EQ(question()->position(), at);
  press("start");
  host.advance(1);
  EXPECT_LT(question()->position().y, at.y);
  // The new game takes up the saved total and adds its own first word.
  EXPECT_EQ(next->totalCount, asked + 1);
}

INSTANTIATE_TEST_SUITE_P(Pauses, BackWhilePausedTest,
                         ::testing::Values(PausedCase{"ByThePauseButton", 1, 0, true},
                                           PausedCase{"ByTheEndOfChapterPanel", 1, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
