/*
 * Checks what the game shows the player in return: the counter lines, the flower that rewards a
 * hit, and the letter thrown by a hint. The first two suites compare places and styles right after
 * opening, on full and on shorter screens. The other tests start an animation and step the host's
 * clock to just before and just after its end, because counts and pauses change at those moments.
 * Nodes that leave the scene during a test are held by a RefPtr so that they can still be read.
 */
#include "engine/nodes/LayerColor.h"
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using engine::RefPtr;

struct LineCase {
  int tag;
  const char* text;
  Vec2 centre;
};

class CounterLinesTest : public GameTest, public ::testing::WithParamInterface<LineCase> {};

// The first word of the children's chapter 1 on a 1024 x 768 screen: the title's 37 bytes put
// its x at 37 + 102.4.
TEST_P(CounterLinesTest, ShowTheirCountAtTheirPlace) {
  const LineCase& c = GetParam();
  open(1, 1);
  const auto* line = dynamic_cast<const Label*>(game()->getChildByTag(c.tag));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->string(), c.text);
  EXPECT_FLOAT_EQ(line->position().x, c.centre.x);
  EXPECT_FLOAT_EQ(line->position().y, c.centre.y);
  EXPECT_EQ(line->zOrder(), 1);
  EXPECT_EQ(line->style(), (engine::TextStyle{"Marker Felt", c.tag == QuilloryT::kTitleTag ? 16.0f : 12.0f, false}));
  EXPECT_EQ(line->alignment(),
            (engine::TextAlignment{engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top}));
  // getChildByTag() returns a single node, so a duplicate line under the same tag would go
  // unnoticed without this count.
  EXPECT_EQ(children(game(), [&](Node* n) { return n->tag() == c.tag; }).size(), 1u);
}

// The lines stand in two columns at 0.1 and 0.8 of the width, 102.4 and 819.2, and go down from
// 768 in steps of 20. The remaining count is still 30 with the first word on show, so it includes
// the current word.
INSTANTIATE_TEST_SUITE_P(FirstWord, CounterLinesTest,
                         ::testing::Values(LineCase{209, "Children vocabulary 1 Chapter  1 word", {139.4f, 768}},
                                           LineCase{201, "Total count:1", {102.4f, 748}},
                                           LineCase{202, "Tip count:0", {102.4f, 728}},
                                           LineCase{203, "Correct count:0", {102.4f, 708}},
                                           LineCase{204, "Answer count:0", {102.4f, 688}},
                                           LineCase{205, "Current remain  count:30", {819.2f, 748}},
                                           LineCase{206, "Current tip count:0", {819.2f, 728}},
                                           LineCase{207, "Current correct count:0", {819.2f, 708}},
                                           LineCase{208, "Current answer count:0", {819.2f, 688}}),
                         [](const auto& info) { return "Tag" + std::to_string(info.param.tag); });

struct ScreenCase {
  const char* name;
  Size frame;
  Vec2 origin;
  float titleY, lastLineY;  // the title at the visible height, the eighth counter line 80 below
};

class ShortScreenTest : public GameTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  ShortScreenTest() : GameTest(GetParam().frame) {}
};

// The background alone follows the visible origin; the counter label and icon go by the window,
// the lines by the visible size.
TEST_P(ShortScreenTest, PlacesBackgroundCountersAndLinesByTheirOwnMeasures) {
  const ScreenCase& c = GetParam();
  QuilloryT* game = open(1, 1);
  auto* background = dynamic_cast<engine::LayerColor*>(game->children().front().get());
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->position(), c.origin);
  EXPECT_EQ(background->contentSize(), (Size{1024, 768}));
  EXPECT_EQ(background->color(), (engine::Color3B{32, 78, 139}));
  EXPECT_FALSE(background->cascadesColor());
  EXPECT_EQ(game->getChildByTag(QuilloryT::kCounterLabelTag)->position(), (Vec2{0.3f * 1024, 0.65f * 768}));
  EXPECT_EQ(text(QuilloryT::kCounterLabelTag), "flower:");
  // 20 units of "flower:" + 0.3 x 1024 + 12.
  EXPECT_EQ(game->getChildByTag(QuilloryT::kCounterIconTag)->position(), (Vec2{20 + 0.3f * 1024 + 12, 0.65f * 768}));
  EXPECT_EQ(game->getChildByTag(QuilloryT::kCounterIconTag)->zOrder(), 1);
  EXPECT_EQ(game->getChildByTag(QuilloryT::kTitleTag)->position().y, c.titleY);
  EXPECT_EQ(game->getChildByTag(208)->position().y, c.lastLineY);
  // Measured by the full height of 768 even where less is visible: the meaning is at 537.6 and the
  // question 20 below it.
  EXPECT_EQ(question()->position(), (Vec2{512, 0.7f * 768 - 20}));
  EXPECT_EQ(game->getChildByTag(QuilloryT::kMeaningTag)->position(), (Vec2{512, 0.7f * 768}));
}

// The origin is half of the height that is cut off: (768 - 576) / 2 = 96. The last line is at the
// title's height less 80: 576 - 80 = 496.
INSTANTIATE_TEST_SUITE_P(Screens, ShortScreenTest,
                         ::testing::Values(
                             // Visible 1024 x 576 from (0, 96).
                             ScreenCase{"SixteenByNine", {1024, 576}, {0, 96}, 576, 496},
                             // Visible 1024 x 614.4 from (0, 76.8), up to single precision.
                             ScreenCase{"FiveByThree", {800, 480}, {0, 76.7999878f}, 614.400024f, 534.400024f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, AFlowerCountsOnlyWhenItReachesTheIcon) {
  QuilloryT* game = open(1, 1);
  Node* icon = game->getChildByTag(QuilloryT::kCounterIconTag);
  // Both places are kept because the label's text grows when the flower lands, and neither label
  // nor icon may move for it.
  const Vec2 iconAt = icon->position();
  const Vec2 labelAt = game->getChildByTag(QuilloryT::kCounterLabelTag)->position();
  ASSERT_TRUE(answerRight());
  ASSERT_EQ(flowers().size(), 1u);
  const RefPtr<Node> flower(flowers()[0]);
  const auto& sound = host.audioCalls().back();
  EXPECT_EQ(sound.file, "flower.mp3");
  EXPECT_FALSE(sound.loop);
  EXPECT_EQ(sound.pitch, 1.0f);
  EXPECT_EQ(sound.pan, 0.0f);
  EXPECT_EQ(sound.gain, 1.0f);

  host.advance(0.5);
  EXPECT_FLOAT_EQ(flower->scaleX(), 0.4f);
  EXPECT_FLOAT_EQ(flower->scaleY(), 0.4f);
  host.advance(0.9);
  EXPECT_EQ(game->correctCount, 0);
  EXPECT_EQ(text(203), "Correct count:0");
  // The flower is still uncounted after 1.4 s and must land within 0.2 s more. Stepping until the
  // count changes stops at the landing itself, so its position can be compared with the icon's.
  ASSERT_TRUE(stepUntil([&] { return game->correctCount == 1; }, 0.2));
  EXPECT_EQ(flower->parent(), nullptr);
  EXPECT_EQ(flower->position(), iconAt);
  EXPECT_EQ(game->correctCount, 1);
  EXPECT_EQ(game->curCorrectCount, 1);
  EXPECT_EQ(text(203), "Correct count:1");
  EXPECT_EQ(text(207), "Current correct count:1");
  // The label pads the count with zeros to five digits.
  EXPECT_EQ(text(QuilloryT::kCounterLabelTag), "flower:00001");
  EXPECT_EQ(game->getChildByTag(QuilloryT::kCounterLabelTag)->position(), labelAt);
  EXPECT_EQ(game->getChildByTag(QuilloryT::kCounterLabelTag)->zOrder(), 1);
  EXPECT_EQ(icon->position(), iconAt);
  host.advance(0.5);
  EXPECT_NEAR(icon->rotation(), 180, 0.5);
}

// Five digits are a minimum width, not a limit: 123456 plus this flower prints all six digits.
TEST_F(GameTest, TheCounterLabelPrintsALongLifetimeCountInFull) {
  QuilloryT* game = open(1, 1);
  game->correctCount = 123456;
  ASSERT_TRUE(answerRight());
  host.advance(1.6);
  EXPECT_EQ(text(QuilloryT::kCounterLabelTag), "flower:123457");
}

TEST_F(GameTest, AHintFliesTheLetterOntoTheStoppedQuestionAndCountsAtOnce) {
  QuilloryT* game = open(1, 1);
  Node* asked = question();
  // Lets the question fall first, so that the checks can tell its present place from its start.
  // The hint takes its x from the question but starts at the fixed height 768 - 150 = 618.
  host.advance(1);
  const Vec2 at = asked->position();
  press("hint");
  EXPECT_EQ(game->tipCount, 1);
  EXPECT_EQ(game->curTipCount, 1);
  EXPECT_EQ(text(202), "Tip count:0");  // shown at the next rebuild
  EXPECT_EQ(text(206), "Current tip count:0");
  EXPECT_TRUE(asked->isPaused());
  ASSERT_EQ(thrownLabels().size(), 1u);
  auto* hint = dynamic_cast<Label*>(thrownLabels()[0]);
  EXPECT_EQ(hint->string(), game->hiddenLetter);
  EXPECT_EQ(hint->style().fontSize, 36);
  EXPECT_EQ(hint->color(), (engine::Color3B{226, 121, 7}));
  EXPECT_EQ(hint->position(), (Vec2{at.x, 768 - 150}));
  EXPECT_EQ(hint->scaleX(), 8);

  // The flight ends between 0.45 and 0.55 s. Until then the question must hold still, or the
  // letter would miss it; the landing sets it falling again.
  host.advance(0.45);
  EXPECT_EQ(asked->position(), at);
  host.advance(0.1);
  EXPECT_TRUE(thrownLabels().empty());
  EXPECT_FALSE(asked->isPaused());
  host.advance(0.5);
  EXPECT_LT(asked->position().y, at.y);
  // A key press rebuilds the lines, which brings the tip count up to date.
  key("q");
  EXPECT_EQ(text(202), "Tip count:1");
}

// The second hint starts at 0.25 s, so at 0.55 s just the first has landed. That landing resumes
// the question although the other letter is still in flight: the stops are not counted.
TEST_F(GameTest, TwoQuickHintsBothCountAndTheFirstEndsThePause) {
  QuilloryT* game = open(1, 1);
  Node* asked = question();
  press("hint");
  host.advance(0.25);
  press("hint");
  EXPECT_EQ(game->tipCount, 2);
  EXPECT_EQ(thrownLabels().size(), 2u);
  host.advance(0.3);
  EXPECT_EQ(thrownLabels().size(), 1u);
  EXPECT_FALSE(asked->isPaused());
}

TEST_F(GameTest, AHintDuringAPauseCountsAndWaitsLargeAtItsStart) {
  QuilloryT* game = open(1, 1);
  press("pause");
  press("hint");
  EXPECT_EQ(game->tipCount, 1);
  // The hint is made and counted at once, but its flight needs a running engine, so a second of
  // host time leaves it at full scale.
  host.advance(1);
  ASSERT_EQ(thrownLabels().size(), 1u);
  EXPECT_EQ(thrownLabels()[0]->scaleX(), 8);
  EXPECT_EQ(thrownLabels()[0]->position(), (Vec2{512, 768 - 150}));
}

// With no question to fly to, the press must not touch the count either.
TEST_F(GameTest, AHintWithoutAQuestionDoesNothing) {
  QuilloryT* game = open(1, 0);  // chapter 0 ends at once
  ASSERT_EQ(panels().size(), 1u);
  press("hint");
  EXPECT_EQ(game->tipCount, 0);
  EXPECT_TRUE(thrownLabels().empty());
}

// After a hit the answered question blinks on while the next one is already falling, and the hint
// picks the answered one. Stopping it also stops its blink, which would otherwise be over within
// 0.6 s; it goes on after the hint lands and then removes the question.
TEST_F(GameTest, AHintDuringTheBlinkGoesToTheBlinkingQuestion) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> answered(question());
  ASSERT_TRUE(answerRight());
  press("hint");
  EXPECT_EQ(game->tipCount, 1);
  EXPECT_TRUE(answered->isPaused());
  EXPECT_FALSE(question()->isPaused());
  host.advance(0.6);
  EXPECT_NE(answered->parent(), nullptr);  // its blink waited for the hint
  host.advance(0.5);
  EXPECT_EQ(answered->parent(), nullptr);
}

// A chapter ended by a hit keeps its blinking question, still tagged, under the panel: a hint
// then counts and flies to it.
TEST_F(GameTest, AHintOnThePanelAfterAHitGoesToTheFrozenBlinkingQuestion) {
  // Index 29 holds the last of the 30 words, so the hit is followed by the panel and no new
  // question.
  QuilloryT* game = open(1, 1, 29);
  const RefPtr<Node> answered(question());
  ASSERT_TRUE(answerRight());
  ASSERT_EQ(panels().size(), 1u);
  ASSERT_EQ(game->getChildByTag(QuilloryT::kQuestionTag), answered.get());
  press("hint");
  EXPECT_EQ(game->tipCount, 1);
  ASSERT_EQ(thrownLabels().size(), 1u);
  EXPECT_EQ(thrownLabels()[0]->position(), (Vec2{answered->position().x, 768 - 150}));
}

}  // namespace
}  // namespace gametest
