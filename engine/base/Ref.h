#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference counting. A new object holds one reference, owned by whoever created it;
// handing it to the deferred release drops that reference at the end of the frame.
class Ref {
 public:
  Ref();
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  // Drops one reference when the current frame ends (unless the object is gone by then).
  Ref* autorelease();
  int referenceCount() const { return m_references; }

  // Engine objects alive right now, for leak checks in long runs.
  static std::size_t liveCount();

 private:
  int m_references = 1;
};

// Holds one reference for as long as it lives.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : m_object(object) {  // NOLINT: implicit on purpose
    if (m_object) m_object->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
  RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  ~RefPtr() { reset(); }
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  void reset() {
    if (T* object = std::exchange(m_object, nullptr)) object->release();
  }
  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  bool operator==(const T* other) const { return m_object == other; }

 private:
  T* m_object = nullptr;
};

// The deferred release: every object handed to it loses one reference when the frame ends.
class ReleasePool {
 public:
  static void add(Ref* object);
  // Releases everything handed over so far, including what those releases hand over in turn.
  static void drain();
};

}  // namespace engine
