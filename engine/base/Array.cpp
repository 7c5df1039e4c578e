#include "engine/base/Array.h"

#include <algorithm>

namespace engine {

Array* Array::create() { return static_cast<Array*>((new Array)->autorelease()); }

void Array::append(Ref* object) { m_objects.emplace_back(object); }

// Each removal keeps the element alive until the array is consistent again: its release may
// destroy objects that look at this array.
void Array::removeAt(std::size_t index) {
  if (index >= m_objects.size()) return;
  RefPtr<Ref> keep = m_objects[index];
  m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
}

void Array::remove(Ref* object) {
  auto found = std::find_if(m_objects.begin(), m_objects.end(),
                            [object](const RefPtr<Ref>& held) { return held.get() == object; });
  if (found == m_objects.end()) return;
  RefPtr<Ref> keep = *found;
  m_objects.erase(found);
}

}  // namespace engine
