// Ref<T>: a handle (slot + generation) to a scene object or component. It reads as empty once
// its target is destroyed, so components and static singletons may keep one across frames and
// scene changes without dangling.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace zq {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT(google-explicit-constructor): a Ref stands in for a pointer
    if (target) {
      const Object* o = target;
      slot_ = o->handleSlot();
      generation_ = o->handleGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or nullptr once it is destroyed.
  T* get() const {
    Object* o = Object::resolve(slot_, generation_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }
  void reset() { slot_ = 0, generation_ = 0; }

  /// The same target seen as a U, or an empty Ref when it is not one.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace zq
