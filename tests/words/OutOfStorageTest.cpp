// Running out of storage while a bank fills: the failure reaches the code that builds
// the bank, and nothing of the bank stays allocated.

#include "tests/support/FailingAllocator.h"
#include "words/CDataWordChild.h"
#include "words/graduate/CDataWordGraduate.h"
#include "words/high/CDataWordCollegeThree.h"
#include "words/school/CDataWordMiddleOne.h"
#include "words/school/CDataWordMiddleThree.h"
#include "words/school/CDataWordMiddleTwo.h"
#include "words/school/CDataWordPrimaryFive.h"
#include "words/school/CDataWordPrimaryFour.h"
#include "words/school/CDataWordPrimaryOne.h"
#include "words/school/CDataWordPrimarySix.h"
#include "words/school/CDataWordPrimaryThree.h"
#include "words/school/CDataWordPrimaryTwo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <set>
#include <type_traits>

namespace {

using failing_allocator::kNever;
using failing_allocator::Tally;

// Builds and drops one bank (the bank itself on the heap, as a game scene holds it),
// letting the allocation after the first `allowed` ones fail.
template <class Bank>
Tally buildFailingAfter(std::size_t allowed) {
  return failing_allocator::run(allowed, [] { const auto bank = std::make_unique<Bank>(); });
}

// Every failure point of the children's bank; for the others the first, the last and an
// even spread between them, which keeps the sanitizer run short.
template <class Bank>
std::set<std::size_t> failurePoints(std::size_t total) {
  const std::size_t spread = std::is_same_v<Bank, CDataWordChild> ? total : 64;
  std::set<std::size_t> points;
  for (std::size_t k = 0; k < spread && k < total; ++k) points.insert(k * total / spread);
  if (total > 0) points.insert(total - 1);
  return points;
}

template <class Bank>
class OutOfStorage : public ::testing::Test {};

using Banks = ::testing::Types<CDataWordChild, CDataWordPrimaryOne, CDataWordPrimaryTwo, CDataWordPrimaryThree,
                               CDataWordPrimaryFour, CDataWordPrimaryFive, CDataWordPrimarySix, CDataWordMiddleOne,
                               CDataWordMiddleTwo, CDataWordMiddleThree, CDataWordCollegeThree, CDataWordGraduate>;
TYPED_TEST_SUITE(OutOfStorage, Banks);

TYPED_TEST(OutOfStorage, FailureAnywhereReachesTheBuilderAndLeavesNothing) {
  const Tally complete = buildFailingAfter<TypeParam>(kNever);
  ASSERT_FALSE(complete.failed);
  ASSERT_EQ(complete.releases, complete.allocations);

  for (const std::size_t allowed : failurePoints<TypeParam>(complete.allocations)) {
    SCOPED_TRACE(testing::Message() << "allocation " << allowed + 1 << " of " << complete.allocations << " fails");
    const Tally tally = buildFailingAfter<TypeParam>(allowed);
    EXPECT_TRUE(tally.failed) << "the failure did not reach the builder";
    EXPECT_EQ(tally.allocations, allowed);
    EXPECT_EQ(tally.releases, tally.allocations) << "storage of a half-built bank stayed allocated";
  }
}

TEST(OutOfStorage, TheChildrensBankFailsInsideItsFill) {
  // The bank's own block is one allocation; its texts make many more.
  EXPECT_GT(buildFailingAfter<CDataWordChild>(kNever).allocations, 100U);
}

}  // namespace
