// Running out of storage while a bank fills: the failure reaches the code that builds
// the bank, and nothing of the bank stays allocated. The global operator new of this
// program fails on purpose after a given number of allocations.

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

constexpr std::size_t never = std::numeric_limits<std::size_t>::max();

// Only allocations made while a tally is open count, and only they can fail.
bool tallying = false;
std::size_t allocationsLeft = never;
std::size_t allocations = 0;
std::size_t releases = 0;

} // namespace

void* operator new(std::size_t size)
{
    if (tallying) {
        if (allocationsLeft == 0)
            throw std::bad_alloc();
        --allocationsLeft;
        ++allocations;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    if (block != nullptr && tallying)
        ++releases;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace {

struct Tally {
    bool failed;
    std::size_t allocations;
    std::size_t releases;
};

// Builds and drops one bank (the bank itself on the heap, as a game scene holds it),
// letting the allocation after the first `allowed` ones fail.
template <class Bank>
Tally buildFailingAfter(std::size_t allowed)
{
    allocations = releases = 0;
    allocationsLeft = allowed;
    tallying = true;
    bool failed = false;
    try {
        const auto bank = std::make_unique<Bank>();
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    tallying = false;
    return {failed, allocations, releases};
}

// Every failure point of the children's bank; for the others the first, the last and an
// even spread between them, which keeps the sanitizer run short.
template <class Bank>
std::set<std::size_t> failurePoints(std::size_t total)
{
    const std::size_t spread = std::is_same_v<Bank, CDataWordChild> ? total : 64;
    std::set<std::size_t> points;
    for (std::size_t k = 0; k < spread && k < total; ++k)
        points.insert(k * total / spread);
    if (total > 0)
        points.insert(total - 1);
    return points;
}

template <class Bank>
class OutOfStorage : public ::testing::Test {};

using Banks = ::testing::Types<CDataWordChild, CDataWordPrimaryOne, CDataWordPrimaryTwo, CDataWordPrimaryThree,
    CDataWordPrimaryFour, CDataWordPrimaryFive, CDataWordPrimarySix, CDataWordMiddleOne, CDataWordMiddleTwo,
    CDataWordMiddleThree, CDataWordCollegeThree, CDataWordGraduate>;
TYPED_TEST_SUITE(OutOfStorage, Banks);

TYPED_TEST(OutOfStorage, FailureAnywhereReachesTheBuilderAndLeavesNothing)
{
    const Tally complete = buildFailingAfter<TypeParam>(never);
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

TEST(OutOfStorage, TheChildrensBankFailsInsideItsFill)
{
    // The bank's own block is one allocation; its texts make many more.
    EXPECT_GT(buildFailingAfter<CDataWordChild>(never).allocations, 100U);
}

} // namespace
