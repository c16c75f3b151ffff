// Ref<T>: a handle (slot + generation) to a scene object or component. It reads as empty once
// its target is destroyed, so components and static singletons may keep one across frames and
// scene changes without dangling. Dereferencing an empty one is a checked error (ZQ_ASSERT).
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/log/Assert.h"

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
  /// The target, which must still exist (test the Ref, or use get(), when it may be gone).
  T* operator->() const { return alive(); }
  T& operator*() const { return *alive(); }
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
  T* alive() const {
    T* target = get();
    ZQ_ASSERT(target, "this Ref's target is destroyed or was never set: test the Ref, or use get(), first");
    return target;
  }

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace zq
