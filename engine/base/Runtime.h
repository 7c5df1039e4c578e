#pragma once

#include <ctime>
#include <functional>

namespace engine {

// The standard runtime calls that the game's random draws use, with seams for tests:
// a test may fix the calendar time, see the seeds given to srand48 and choose the values
// that lrand48 yields.
namespace runtime {

std::time_t time();
void srand48(long seed);
long lrand48();

// The calendar time is the host's; this replaces it, and an empty function restores it.
void setTimeSource(std::function<std::time_t()> source);
// Replaces srand48: every seed goes to the sink; an empty function restores the real seeding.
void setSeedSink(std::function<void(long)> sink);
// Replaces lrand48's values; an empty function restores the real generator.
void setRandomSource(std::function<long()> source);

}  // namespace runtime
}  // namespace engine
