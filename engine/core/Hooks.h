// Which hooks a component type overrides, worked out at compile time: the world keeps iteration
// lists holding only the components that do something in that pass, and physics sends the
// every-step stay events only to the components that listen for them.
#pragma once

#include <cstdint>
#include <type_traits>

namespace zq {

class Component;
class Collider;
struct Collision;

enum Hook : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookPhysicsStep = 1u << 2,
  kHookOnGui = 1u << 3,
  // Not iterated: asked per event.
  kHookTriggerStay = 1u << 4,
  kHookCollisionStay = 1u << 5,
};

/// The first hooks, each with an iteration list in the world.
inline constexpr int kIteratedHookCount = 4;

/// Bit mask of the hooks that T overrides. Hooks must be public to be seen here.
template <class T>
constexpr std::uint32_t hookMaskOf() {
  std::uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::physicsStep), void (Component::*)()>) mask |= kHookPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::onGui), void (Component::*)()>) mask |= kHookOnGui;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(Collider&)>) {
    mask |= kHookTriggerStay;
  }
  if constexpr (!std::is_same_v<decltype(&T::onCollisionStay), void (Component::*)(const Collision&)>) {
    mask |= kHookCollisionStay;
  }
  return mask;
}

}  // namespace zq
