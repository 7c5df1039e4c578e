/*
 * Counts references and live objects, and queues deferred releases in one process-wide list that
 * ReleasePool::drain() empties.
 */
#include "engine/base/Ref.h"

#include <cassert>

namespace engine {

namespace {
std::size_t g_liveObjects = 0;
std::vector<Ref*>& pending() {
  static std::vector<Ref*> objects;
  return objects;
}
}  // namespace

Ref::Ref() { ++g_liveObjects; }

Ref::~Ref() {
  // An object destroyed without release() still holds its first reference.
  assert(m_references == 0 || m_references == 1);
  --g_liveObjects;
}

void Ref::retain() {
  assert(m_references > 0);
  ++m_references;
}

void Ref::release() {
  assert(m_references > 0);
  if (--m_references == 0) delete this;
}

Ref* Ref::autorelease() {
  ReleasePool::add(this);
  return this;
}

std::size_t Ref::liveCount() { return g_liveObjects; }

void ReleasePool::add(Ref* object) { pending().push_back(object); }

void ReleasePool::drain() {
  while (!pending().empty()) {
    std::vector<Ref*> batch;
    // A release may queue more objects, so the loop walks a detached batch; growing the walked
    // vector could invalidate its iterators.
    batch.swap(pending());
    for (Ref* object : batch) object->release();
  }
}

}  // namespace engine
