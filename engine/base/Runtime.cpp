/*
 * Sends each call to its process-wide replacement when one is set, otherwise to the host's clock
 * or the C library's generator.
 */
#include "engine/base/Runtime.h"

#include <cstdlib>

#include "engine/platform/Services.h"

namespace engine::runtime {

namespace {
std::function<std::time_t()>& timeSource() {
  static std::function<std::time_t()> source;
  return source;
}
std::function<void(long)>& seedSink() {
  static std::function<void(long)> sink;
  return sink;
}
std::function<long()>& randomSource() {
  static std::function<long()> source;
  return source;
}
}  // namespace

std::time_t time() { return timeSource() ? timeSource()() : Platform::system().calendarTime(); }

void srand48(long seed) {
  // A sink leaves the real generator unseeded, so its sequence simply carries on.
  if (seedSink())
    seedSink()(seed);
  else
    ::srand48(seed);
}

// Without the leading ::, the name would resolve to this function and recurse.
long lrand48() { return randomSource() ? randomSource()() : ::lrand48(); }

void setTimeSource(std::function<std::time_t()> source) { timeSource() = std::move(source); }

void setSeedSink(std::function<void(long)> sink) { seedSink() = std::move(sink); }

void setRandomSource(std::function<long()> source) { randomSource() = std::move(source); }

}  // namespace engine::runtime
