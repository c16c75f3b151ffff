/*
 * Moves a character capsule and keeps the flags and velocity of its last move. A registered
 * controller hands the move to the physics world, while an unregistered one shifts its transform
 * directly. Size setters store the value and then refresh, which rebuilds the shape only while
 * registered.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {

SceneObject* CharacterHit::object() const {
  // The collider reference is resolved on each call, so a hit whose collider is gone gives null.
  Collider* c = collider.get();
  return c ? &c->object() : nullptr;
}

CollisionFlags CharacterController::move(const glm::vec3& delta) {
  if (!isFinite(delta)) {
    Log::error("CharacterController on '{}': ignored a move by ({}, {}, {}), which is not a finite vector",
               object().path(), delta.x, delta.y, delta.z);
    // A NaN or infinite move changes nothing, so the caller gets the previous move's flags back.
    return flags_;
  }
  if (registered_) return physics_->impl().moveCharacter(*this, delta);
  // Not in a physics world: move without collisions.
  transform().setPosition(transform().position() + delta);
  flags_ = CollisionFlags::None;
  const float dt = world().time().deltaTime();
  // Moving 0.1 m in a 0.02 s frame gives 5 m/s; a zero time step gives zero velocity rather than a
  // division by zero.
  velocity_ = dt > 0.0f ? delta / dt : glm::vec3(0.0f);
  return flags_;
}

void CharacterController::setHeight(float height) {
  height_ = height;
  refresh();
}

void CharacterController::setRadius(float radius) {
  radius_ = radius;
  refresh();
}

void CharacterController::setCenter(const glm::vec3& center) { Collider::setCenter(center); }

void CharacterController::describe(Describer<CharacterController>& d) {
  d.field("height", &CharacterController::height_)
      .field("radius", &CharacterController::radius_)
      .field("center", static_cast<glm::vec3 CharacterController::*>(&CharacterController::center_))
      .field("slopeLimit", &CharacterController::slopeLimit_)
      .field("stepOffset", &CharacterController::stepOffset_)
      .field("skinWidth", &CharacterController::skinWidth_)
      .field("minMoveDistance", &CharacterController::minMoveDistance_)
      .field("material", static_cast<PhysicsMaterial CharacterController::*>(&CharacterController::material_));
}

}  // namespace zq
