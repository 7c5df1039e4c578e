/*
 * Replaces the global allocation operators with ones over malloc and free that count, and can
 * fail, between begin() and end(). begin() clears the tally and sets the budget, each successful
 * count in operator new spends one unit of it, and end() stops the counting before handing the
 * tally back. The array, sized and non-throwing forms go through the two plain ones, so a block is
 * counted once.
 */
#include "tests/support/FailingAllocator.h"

#include <cstdlib>

namespace failing_allocator {

namespace {
bool g_tallying = false;
std::size_t g_allowed = kNever;
Tally g_tally;
}  // namespace

void begin(std::size_t allowedAllocations) {
  g_tally = {};
  g_allowed = allowedAllocations;
  g_tallying = true;
}

Tally end(bool failed) {
  g_tallying = false;
  g_tally.failed = failed;
  return g_tally;
}

}  // namespace failing_allocator

using failing_allocator::g_allowed;
using failing_allocator::g_tally;
using failing_allocator::g_tallying;

void* operator new(std::size_t size) {
  if (g_tallying) {
    // Thrown before anything is counted: with a budget of 2 the third request fails and
    // allocations stays 2. The budget stays at 0, so later requests in the tally fail as well.
    if (g_allowed == 0) throw std::bad_alloc();
    --g_allowed;
    if (size > g_tally.largestBlock) {
      g_tally.largestBlock = size;
      g_tally.largestAt = g_tally.allocations;
    }
    ++g_tally.allocations;
  }
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* block) noexcept {
  if (block && g_tallying) ++g_tally.releases;
  std::free(block);
}

void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
