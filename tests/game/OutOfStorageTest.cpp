// Running out of storage while a game scene is created. Without a block for the game itself
// the scene comes back empty; a failure anywhere else, as while the banks are built, reaches
// the caller of the factory. Either way, once the frame's deferred releases are dropped no
// engine object is left.

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "game/QuilloryT.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/SelectionGlobals.h"
#include "tests/support/FailingAllocator.h"

using headless::HeadlessHost;

namespace {

using failing_allocator::kNever;
using failing_allocator::Tally;

// The first, the last and an even spread of the allocations in between.
std::set<std::size_t> failurePoints(std::size_t total) {
  constexpr std::size_t kSpread = 200;
  std::set<std::size_t> points;
  for (std::size_t k = 0; k < kSpread && k < total; ++k) points.insert(k * total / kSpread);
  if (total > 0) points.insert(total - 1);
  return points;
}

class GameOutOfStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    host.openView();
    iGrade = 1;
    iLevel = 1;
    wordIndex = 0;
    objectsBefore = engine::Ref::liveCount();
    createAndDrop();  // the first game also fills caches that later ones find ready
    complete = failing_allocator::run(kNever, [this] { createAndDrop(); });
    ASSERT_FALSE(complete.failed);
    ASSERT_TRUE(heldGame);
    ASSERT_EQ(engine::Ref::liveCount(), objectsBefore);
    // The game, holding every bank, is by far the largest block.
    ASSERT_EQ(complete.largestBlock, sizeof(QuilloryT));
  }

  // Creates a game scene and lets the frame's deferred releases drop it.
  void createAndDrop() {
    wordIndex = 0;
    engine::Director::instance().resume();
    heldGame = false;
    engine::Scene* scene = QuilloryT::createScene();
    ASSERT_NE(scene, nullptr);
    heldGame = !scene->children().empty();
    engine::ReleasePool::drain();
  }
  Tally createFailingAt(std::size_t allocation) {
    return failing_allocator::run(allocation, [this] { createAndDrop(); });
  }

  headless::HeadlessHost host;
  std::size_t objectsBefore = 0;
  Tally complete;
  bool heldGame = false;
};

TEST_F(GameOutOfStorage, NoStorageForTheGameItselfGivesAnEmptyScene) {
  const Tally tally = createFailingAt(complete.largestAt);
  EXPECT_FALSE(tally.failed) << "the failure reached the caller";
  EXPECT_FALSE(heldGame);
  engine::ReleasePool::drain();
  EXPECT_EQ(engine::Ref::liveCount(), objectsBefore);
}

TEST_F(GameOutOfStorage, FailureAnywhereElseReachesTheCallerAndLeavesNothing) {
  std::set<std::size_t> points = failurePoints(complete.allocations);
  points.erase(complete.largestAt);
  for (const std::size_t allowed : points) {
    SCOPED_TRACE(testing::Message() << "allocation " << allowed + 1 << " of " << complete.allocations << " fails");
    const Tally tally = createFailingAt(allowed);
    EXPECT_TRUE(tally.failed) << "the failure did not reach the caller";
    engine::ReleasePool::drain();
    EXPECT_EQ(engine::Ref::liveCount(), objectsBefore) << "engine objects of a half-built game stayed alive";
  }
}

}  // namespace
