#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

using engine::RefPtr;

constexpr float kStartY = 0.7f * 768 - 20;
constexpr float kBottomY = 0.05f * 768;

TEST_F(GameTest, ARightLetterBlinksTheQuestionAwayAndAsksTheNextInTheSameFrame) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> answered(question());
  key(game->hiddenLetter);
  EXPECT_EQ(game->answerCount, 1);
  EXPECT_EQ(text(204), "Answer count:1");
  ASSERT_TRUE(stepUntil([&] { return question() != answered.get(); }, 1));

  EXPECT_TRUE(game->letterLabels->empty());
  ASSERT_NE(question(), nullptr);
  EXPECT_EQ(wordIndex, 2);
  EXPECT_EQ(game->totalCount, 2);
  EXPECT_EQ(answered->parent(), game);
  EXPECT_EQ(answered->tag(), QuilloryT::kQuestionTag);
  ASSERT_EQ(flowers().size(), 1u);
  EXPECT_EQ(flowers()[0]->position(), answered->position());
  EXPECT_EQ(game->curCorrectCount, 0);

  host.advance(0.5);
  EXPECT_EQ(answered->parent(), nullptr);
  EXPECT_EQ(game->getChildByTag(QuilloryT::kQuestionTag), question());
}

TEST_F(GameTest, AWrongLetterShakesTheQuestionAndThrowsACopyOff) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> asked(question());
  random.scripted = {1, 2147483647, 2};  // left edge, top of the window, turning back
  key(wrongLetter());
  Vec2 atMiss;  // where the question stood when the hit test ran; the frame's fall comes after
  while (!game->letterLabels->empty()) {
    atMiss = asked->position();
    host.stepFrames(1);
  }

  EXPECT_EQ(question(), asked.get());
  EXPECT_EQ(asked->runningActionCount(), 2u);  // the fall and the shake
  EXPECT_EQ(random.calls, 5);
  ASSERT_EQ(thrownLabels().size(), 1u);
  auto* thrown = dynamic_cast<Label*>(thrownLabels()[0]);
  EXPECT_EQ(thrown->string(), wrongLetter());
  EXPECT_EQ(thrown->style().fontSize, 36);
  EXPECT_FALSE(thrown->style().assetFontFirst);
  // Beside the question's 150-wide box, measured from its centre: (150 - 20) x 0.5 = 65.
  EXPECT_EQ(thrown->position(), (Vec2{atMiss.x + 65, atMiss.y}));
  EXPECT_FALSE(game->hiddenLetter.empty());

  host.advance(0.5);
  EXPECT_NEAR(thrown->rotation(), -180, 0.5);
  host.advance(0.5);
  EXPECT_NEAR(thrown->position().x, 0, 1e-3);
  EXPECT_NEAR(thrown->position().y, 768, 1e-3);
  EXPECT_EQ(thrown->opacity(), 0);
  host.advance(13.9);
  EXPECT_EQ(thrownLabels().size(), 1u);
  host.advance(0.2);
  EXPECT_TRUE(thrownLabels().empty());
}

// Any end of a thrown or hint letter resumes the first question, even during another hint.
TEST_F(GameTest, AThrownLettersRemovalLiftsTheHintsPauseOfTheQuestion) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> asked(question());
  key(wrongLetter());
  ASSERT_TRUE(stepUntil([&] { return game->letterLabels->empty(); }, 1));
  host.advance(14.8);
  press("hint");
  EXPECT_TRUE(asked->isPaused());
  ASSERT_TRUE(stepUntil([&] { return thrownLabels().size() == 1; }, 0.4));  // the thrown letter went
  EXPECT_FALSE(asked->isPaused());
}

TEST_F(GameTest, AThrownLetterLeavesRightTurningForwardOnEvenDraws) {
  QuilloryT* game = open(1, 1);
  random.scripted = {2, 0, 3};
  key(wrongLetter());
  ASSERT_TRUE(stepUntil([&] { return game->letterLabels->empty(); }, 1));
  ASSERT_EQ(thrownLabels().size(), 1u);
  Node* thrown = thrownLabels()[0];
  host.advance(0.5);
  EXPECT_NEAR(thrown->rotation(), 180, 0.5);
  host.advance(0.5);
  EXPECT_NEAR(thrown->position().x, 1024, 1e-3);
  EXPECT_NEAR(thrown->position().y, 384, 1e-3);
}

TEST_F(GameTest, LettersSentDuringAPauseAreAllTestedInTheFrameTheyMeetTheQuestion) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> asked(question());
  press("pause");
  const std::string wrong = wrongLetter();
  const std::string otherWrong = wrong == "y" ? "x" : "y";
  key(wrong);
  key(game->hiddenLetter == otherWrong ? "w" : otherWrong);
  key(game->hiddenLetter);
  press("start");
  ASSERT_TRUE(stepUntil([&] { return game->letterLabels->count() < 3; }, 1));

  EXPECT_TRUE(game->letterLabels->empty());
  ASSERT_EQ(thrownLabels().size(), 2u);
  EXPECT_EQ(dynamic_cast<Label*>(thrownLabels()[0])->string(), wrong);
  EXPECT_EQ(flowers().size(), 1u);
  EXPECT_NE(question(), asked.get());
  EXPECT_EQ(game->curAnswerCount, 3);
}

TEST_F(GameTest, AQuestionAskedByAHitIsFirstTestedInTheNextFrame) {
  QuilloryT* game = open(1, 1);
  press("pause");
  key(game->hiddenLetter);
  key(game->hiddenLetter == "z" ? "y" : "z");
  press("start");
  ASSERT_TRUE(stepUntil([&] { return game->letterLabels->count() < 2; }, 1));
  EXPECT_EQ(game->letterLabels->count(), 1u);
  EXPECT_TRUE(thrownLabels().empty());
}

TEST_F(GameTest, ALetterThatMeetsNoQuestionIsRemovedAtTheTopAlone) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> asked(question());
  game->questionLabels->clear();  // out of the hit test, still in the scene
  key("a");
  host.advance(0.3);
  host.stepFrames(1);
  EXPECT_TRUE(game->letterLabels->empty());
  EXPECT_EQ(game->totalCount, 2);  // the flight's end found no question and asked one
  game->questionLabels->append(asked.get());
  key("a");
  host.advance(0.4);
  EXPECT_EQ(game->totalCount, 2);
}

TEST_F(GameTest, AnUnansweredQuestionLandsAtTheBottomAndTheNextComesAtOnce) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> asked(question());
  EXPECT_EQ(asked->position(), (Vec2{512, kStartY}));
  EXPECT_EQ(asked->contentSize(), (Size{150, 150}));
  ASSERT_TRUE(stepUntil([&] { return question() != asked.get(); }, 23));
  EXPECT_EQ(asked->position(), (Vec2{512, kBottomY}));
  EXPECT_EQ(asked->parent(), nullptr);
  EXPECT_NE(question(), nullptr);
  EXPECT_EQ(game->totalCount, 2);
}

// Moves add up: each shake step moves to the height of the miss from where the fall has taken
// the question, so the three steps after the first give back the fall since the miss, and the
// shake ends 3 units right of the middle. At 60 frames a second the steps begin in the 6th,
// 11th and 16th frame after the miss: 16 frames of fall are given back.
TEST_F(GameTest, AMissedQuestionLandsWhereTheAddedMovesPutIt) {
  QuilloryT* game = open(1, 1);
  const RefPtr<Node> asked(question());
  key(wrongLetter());
  ASSERT_TRUE(stepUntil([&] { return game->letterLabels->empty(); }, 1));
  ASSERT_TRUE(stepUntil([&] { return question() != asked.get(); }, 23));
  const float fallSpeed = (kStartY - kBottomY) / 22;
  EXPECT_NEAR(asked->position().x, 515, 1e-3);
  EXPECT_NEAR(asked->position().y, kBottomY + 16.0f / 60 * fallSpeed, 0.01);
}

class WideScreenTest : public GameTest {
 protected:
  WideScreenTest() : GameTest({1280, 1024}) {}
};

TEST_F(WideScreenTest, HitsAndMissesMoveTheQuestionToTheMiddleOfTheVisibleWidth) {
  QuilloryT* game = open(1, 1);
  ASSERT_EQ(question()->position().x, 512);
  key(wrongLetter());
  ASSERT_TRUE(stepUntil([&] { return game->letterLabels->empty(); }, 1));
  EXPECT_EQ(question()->position().x, 480);

  host.advance(0.5);  // past the shake
  const RefPtr<Node> answered(question());
  const float fallX = answered->position().x;
  ASSERT_TRUE(answerRight());
  ASSERT_EQ(flowers().size(), 1u);
  EXPECT_EQ(flowers()[0]->position().x, fallX);
  EXPECT_EQ(answered->position().x, 480);
  EXPECT_EQ(question()->position().x, 512);
}

}  // namespace
}  // namespace gametest
