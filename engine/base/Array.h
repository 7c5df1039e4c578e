#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A reference-counted array that holds one reference to each element.
class Array : public Ref {
 public:
  static Array* create();

  void append(Ref* object);
  std::size_t count() const { return m_objects.size(); }
  bool empty() const { return m_objects.empty(); }
  Ref* at(std::size_t index) const { return m_objects.at(index).get(); }
  template <class T>
  T* atAs(std::size_t index) const {
    return static_cast<T*>(at(index));
  }
  void removeAt(std::size_t index);
  // Removes the first occurrence, if any.
  void remove(Ref* object);
  void clear() { m_objects.clear(); }

 private:
  Array() = default;
  std::vector<RefPtr<Ref>> m_objects;
};

}  // namespace engine
