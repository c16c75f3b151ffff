// What a collision callback receives: the other object and collider, their contact points with
// normals, and the relative velocity at first touch. Built per callback; do not keep it.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace zq {

class SceneObject;
class Collider;
class RigidBody;

struct ContactPoint {
  glm::vec3 point{0.0f};    // world position (m), midway between the two surfaces
  glm::vec3 normal{0.0f};   // unit, from the other collider towards this one
  float separation = 0.0f;  // distance between the surfaces (m), negative when they overlap
};

struct Collision {
  static constexpr int kMaxContacts = 4;

  Ref<SceneObject> otherObject;  // the object of the other collider
  Ref<Collider> otherCollider;
  Ref<RigidBody> otherBody;    // the other collider's rigid body, empty when static
  Ref<Collider> thisCollider;  // this side's collider (a child collider of a body included)
  /// Velocity of the other side relative to this side at the contact, taken before the step
  /// resolved it (m / s).
  glm::vec3 relativeVelocity{0.0f};
  std::array<ContactPoint, kMaxContacts> contacts{};
  int contactCount = 0;  // 0 in onCollisionExit

  float relativeSpeed() const { return glm::length(relativeVelocity); }
  std::span<const ContactPoint> contactPoints() const {
    return {contacts.data(), static_cast<std::size_t>(contactCount)};
  }
  SceneObject* object() const { return otherObject.get(); }
  /// The other object's tag; empty when the object is gone.
  const std::string& tag() const;
  bool compareTag(std::string_view t) const { return tag() == t; }
};

}  // namespace zq
