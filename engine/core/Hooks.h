// Which per-frame hooks a component type overrides, worked out at compile time so the world
// keeps iteration lists holding only the components that do something in that pass.
#pragma once

#include <cstdint>
#include <type_traits>

namespace zq {

class Component;

enum Hook : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookPhysicsStep = 1u << 2,
  kHookOnGui = 1u << 3,
};

inline constexpr int kIteratedHookCount = 4;

/// Bit mask of the iterated hooks that T overrides. Hooks must be public to be seen here.
template <class T>
constexpr std::uint32_t hookMaskOf() {
  std::uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) mask |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::physicsStep), void (Component::*)()>) mask |= kHookPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::onGui), void (Component::*)()>) mask |= kHookOnGui;
  return mask;
}

}  // namespace zq
