/*
 * Ties a collider's life to the physics world: enabling registers it, disabling takes it out, and
 * setters pass changes on only while it is registered. physics_ outlives a disable, so registered_
 * is what tells whether the collider takes part now.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {

Collider::Collider(ColliderShape shape) : shape_(shape) {}

Collider::~Collider() {
  // Also runs for a disabled collider, since onDisable leaves physics_ set; it is skipped once the
  // physics world has cleared the pointer.
  if (physics_) physics_->impl().colliderDisabled(*this, true);
}

void Collider::onEnable() {
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  if (!physics) {
    // registered_ stays false here, so later setters just store their values.
    Log::error("{}: physics is not installed in this world; it takes no part in physics", describeComponent(*this));
    return;
  }
  physics_ = physics;
  registered_ = true;
  physics->impl().colliderEnabled(*this);
}

void Collider::onDisable() {
  if (!registered_) return;
  registered_ = false;
  physics_->impl().colliderDisabled(*this, false);
}

void Collider::refresh() {
  if (registered_) physics_->impl().colliderReshaped(*this);
}

void Collider::setTrigger(bool trigger) {
  // Setting the same value must not make the collider leave and rejoin, which would restart its
  // pairs.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (!registered_) return;
  // A different kind of actor, and new pairs: leave and join again.
  PhysicsWorldImpl& impl = physics_->impl();
  impl.colliderDisabled(*this, false);
  impl.attachCollider(*this);
}

void Collider::setCenter(const glm::vec3& center) {
  center_ = center;
  refresh();
}

void Collider::setMaterial(const PhysicsMaterial& material) {
  material_ = material;
  if (registered_) physics_->impl().colliderMaterialChanged(*this);
}

RigidBody* Collider::attachedRigidbody() const {
  if (!actor_) return nullptr;
  // Static and character actors fall through to null.
  return actor_->kind == ActorKind::Body || actor_->kind == ActorKind::Trigger ? actor_->body : nullptr;
}

}  // namespace zq
