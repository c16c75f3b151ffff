// Small value types shared by the physics components and queries: layer masks, how queries
// treat triggers, force modes and the character controller's collision flags.
#pragma once

#include <cstdint>
#include <limits>

namespace zq {

/// One bit per object layer (SceneObject::layer, 0..31).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
/// Layer 2 ("Ignore Raycast") is left out of queries unless a mask names it.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);
inline constexpr int kLayerCount = 32;
constexpr LayerMask layerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

/// Queries with no length limit reach this far (m).
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

/// Whether a query reports trigger colliders.
enum class TriggerQuery : std::uint8_t {
  UseGlobal,  // PhysicsWorld::queriesHitTriggers (true unless changed)
  Ignore,
  Collide,
};

/// How RigidBody::addForce and addTorque read their argument. Every mode takes effect in the
/// next physics step.
enum class ForceMode : std::uint8_t {
  Force,           // continuous force (N): velocity changes by F / m x step
  Acceleration,    // continuous acceleration (m / s^2), mass ignored: a x step
  Impulse,         // impulse (N s): velocity changes by J / m
  VelocityChange,  // velocity change (m / s), mass ignored
};

/// Which parts of a character controller's capsule touched something during its last move.
enum class CollisionFlags : std::uint8_t {
  None = 0,
  Sides = 1,
  Above = 2,
  Below = 4,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
/// True when `flags` has any bit of `test`.
constexpr bool hasFlag(CollisionFlags flags, CollisionFlags test) {
  return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(test)) != 0;
}

}  // namespace zq
