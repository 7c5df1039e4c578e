/*
 * Follows a game from its opening to the moment another scene replaces it: the counts and controls
 * present at the start, rewards without their image, and the release of everything it made. The
 * cases open a game through the fixture, drive it with answers, keys and host frames, then read
 * its public state.
 */
#include "tests/game/GameFixture.h"

namespace gametest {
namespace {

TEST_F(GameTest, CreatingAGameAsksTheFirstQuestionAndBuildsTheControls) {
  QuilloryT* game = open(1, 1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->totalCount, 1);
  EXPECT_EQ(game->questionLabels->count(), 1u);
  EXPECT_TRUE(game->letterLabels->empty());
  EXPECT_EQ(game->curChapterCount, 8);
  EXPECT_EQ(game->curWordsPerChapter, 30);
  EXPECT_EQ(game->remainCount, 30);
  EXPECT_FALSE(Director::instance().isPaused());
  EXPECT_EQ(question()->tag(), QuilloryT::kQuestionTag);
  EXPECT_NE(control(game, "hint"), nullptr);
}

class MissingImageTest : public GameTest {
 protected:
  MissingImageTest() : GameTest({1024, 768}, false) {}
};

// No icon: the flower, an unseen node without its image, flies to (0, 0) and still counts.
TEST_F(MissingImageTest, AGameWithoutItsFlowerImageStillCountsItsRewards) {
  QuilloryT* game = open(1, 1);
  EXPECT_EQ(game->getChildByTag(QuilloryT::kCounterIconTag), nullptr);
  ASSERT_TRUE(answerRight());
  ASSERT_EQ(flowers().size(), 1u);
  // The RefPtr holds the flower through the advance, so its position can be read even if the game
  // has dropped the node.
  const engine::RefPtr<Node> flower(flowers()[0]);
  host.advance(1.6);
  EXPECT_EQ(flower->position(), (Vec2{0, 0}));
  EXPECT_EQ(game->correctCount, 1);
  EXPECT_EQ(text(QuilloryT::kCounterLabelTag), "flower:00001");
}

// Everything the game made, letters and flowers in flight included, goes with its scene.
TEST_F(GameTest, LeavingAGameInFullFlightFreesAllItMade) {
  Director::instance().runWithScene(engine::Scene::create());
  host.stepFrames(1);
  // Counted with one empty scene running, the same state as at the end, so the two counts can be
  // equal.
  const std::size_t before = engine::Ref::liveCount();

  QuilloryT* game = open(1, 1);
  ASSERT_TRUE(answerRight());
  // A letter that is wrong whatever is hidden.
  key(game->hiddenLetter == "z" ? "y" : "z");
  key("a");
  host.stepFrames(12);
  press("hint");
  host.stepFrames(2);
  Director::instance().runWithScene(engine::Scene::create());
  host.stepFrames(2);
  EXPECT_EQ(engine::Ref::liveCount(), before);
}

}  // namespace
}  // namespace gametest
