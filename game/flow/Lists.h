// Reading scene-set lists by an index that may lie outside them.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace zq {

/// The entry at `index`, or null when the index is outside the list or the entry is unset.
template <class T>
T* at(const std::vector<Ref<T>>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

/// The handle at `index`, or an empty one.
template <class T>
Ref<T> refAt(const std::vector<Ref<T>>& list, int index) {
  return Ref<T>(at(list, index));
}

}  // namespace zq
