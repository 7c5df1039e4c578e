// Running out of storage while a game scene is created: the failure reaches the caller of the
// factory, and once the frame's deferred releases are dropped no engine object is left.

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "game/QuilloryT.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/HelloWorld.h"
#include "tests/support/FailingAllocator.h"

namespace {

using failing_allocator::kNever;

// The first, the last and an even spread of the allocations in between.
std::set<std::size_t> failurePoints(std::size_t total) {
  constexpr std::size_t kSpread = 200;
  std::set<std::size_t> points;
  for (std::size_t k = 0; k < kSpread && k < total; ++k) points.insert(k * total / kSpread);
  if (total > 0) points.insert(total - 1);
  return points;
}

TEST(GameOutOfStorage, FailureAnywhereReachesTheCallerAndLeavesNothing) {
  engine::HeadlessHost host;
  host.openView();
  iGrade = 1;
  iLevel = 1;
  wordIndex = 0;
  const std::size_t objectsBefore = engine::Ref::liveCount();
  const auto createAndDrop = [&] {
    engine::Scene* scene = QuilloryT::createScene();
    ASSERT_NE(scene, nullptr);
    engine::ReleasePool::drain();
  };

  createAndDrop();  // the first game also fills caches that later ones find ready
  const failing_allocator::Tally complete = failing_allocator::run(kNever, createAndDrop);
  ASSERT_FALSE(complete.failed);
  ASSERT_EQ(engine::Ref::liveCount(), objectsBefore);

  for (const std::size_t allowed : failurePoints(complete.allocations)) {
    SCOPED_TRACE(testing::Message() << "allocation " << allowed + 1 << " of " << complete.allocations << " fails");
    wordIndex = 0;
    engine::Director::instance().resume();
    const failing_allocator::Tally tally = failing_allocator::run(allowed, createAndDrop);
    EXPECT_TRUE(tally.failed) << "the failure did not reach the caller";
    engine::ReleasePool::drain();
    EXPECT_EQ(engine::Ref::liveCount(), objectsBefore) << "engine objects of a half-built game stayed alive";
  }
}

}  // namespace
