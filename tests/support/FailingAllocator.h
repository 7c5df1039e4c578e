#pragma once

// A global operator new that fails on purpose: linked into a test program, it replaces the
// standard one, the non-throwing form included. Only allocations made inside a tally count,
// and only they can fail.

#include <cstddef>
#include <limits>
#include <new>

namespace failing_allocator {

inline constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

struct Tally {
  bool failed = false;           // the failure reached the caller
  std::size_t allocations = 0;   // made inside the tally
  std::size_t releases = 0;      // blocks freed inside the tally
  std::size_t largestBlock = 0;  // bytes of the largest block asked for inside the tally
  std::size_t largestAt = 0;     // which allocation asked for it, counted from 0 like `allowed`
};

void begin(std::size_t allowedAllocations);
Tally end(bool failed);

// Runs `work` with every allocation after the first `allowed` ones failing.
template <class Work>
Tally run(std::size_t allowed, Work&& work) {
  begin(allowed);
  bool failed = false;
  try {
    work();
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  return end(failed);
}

}  // namespace failing_allocator
