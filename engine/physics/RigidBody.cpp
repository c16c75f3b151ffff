/*
 * Checks and stores a body's settings, and passes velocities, forces and sleep requests on to its
 * Bullet body. Most methods branch on actor_: without one, settings and velocities stay in the
 * fields and forces are dropped. Forces and torques are summed in the actor's pending values, not
 * handed to Bullet at once. Relative, positional and explosion pushes all end in addForce, so its
 * checks and waking apply to them too.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {
namespace {

// The minimum itself passes, and NaN and infinity fail, so setMass has to refuse 0 separately.
bool validScalar(float v, float minimum) { return std::isfinite(v) && v >= minimum; }

}  // namespace

RigidBody::~RigidBody() {
  // physics_ stays set after onDisable, so a body disabled earlier is still reported here, with
  // true where onDisable passes false.
  if (physics_) physics_->impl().bodyDisabled(*this, true);
}

void RigidBody::onEnable() {
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  if (!physics) {
    Log::error("{}: physics is not installed in this world; the body is not simulated", describeComponent(*this));
    return;
  }
  physics_ = physics;
  registered_ = true;
  physics->impl().bodyEnabled(*this);
}

void RigidBody::onDisable() {
  // False when onEnable found no physics service; physics_ may then be null and must not be used.
  if (!registered_) return;
  registered_ = false;
  physics_->impl().bodyDisabled(*this, false);
}

bool RigidBody::checkFinite(const glm::vec3& v, const char* what) const {
  if (isFinite(v)) return true;
  Log::error("{}: ignored a {} of ({}, {}, {}), which is not a finite vector", describeComponent(*this), what, v.x, v.y,
             v.z);
  return false;
}

void RigidBody::setMass(float kg) {
  if (!validScalar(kg, 0.0f) || kg == 0.0f) {
    Log::error("{}: mass {} is not valid (it must be above 0); it stays {}", describeComponent(*this), kg, mass_);
    return;
  }
  mass_ = kg;
  // Without an actor only the field changes.
  if (actor_) physics_->impl().bodySettingsChanged(*this);
}

void RigidBody::setDrag(float drag) {
  if (!validScalar(drag, 0.0f)) {
    Log::error("{}: drag {} is not valid (it must be 0 or more); it stays {}", describeComponent(*this), drag, drag_);
    return;
  }
  drag_ = drag;
}

void RigidBody::setAngularDrag(float drag) {
  if (!validScalar(drag, 0.0f)) {
    Log::error("{}: angular drag {} is not valid (it must be 0 or more); it stays {}", describeComponent(*this), drag,
               angularDrag_);
    return;
  }
  angularDrag_ = drag;
}

void RigidBody::setUseGravity(bool use) { useGravity_ = use; }

void RigidBody::setContinuousCollision(bool on) {
  continuousCollision_ = on;
  if (actor_) physics_->impl().bodySettingsChanged(*this);
}

void RigidBody::setKinematic(bool kinematic) {
  // Setting the same value again must not trigger another kinematic change in the physics world.
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (actor_) physics_->impl().bodyKinematicChanged(*this);
}

void RigidBody::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (actor_) physics_->impl().bodySettingsChanged(*this);
}

void RigidBody::setMaxAngularVelocity(float radiansPerSecond) {
  // A bound of 0 is accepted and makes setAngularVelocity scale any spin to nothing.
  if (validScalar(radiansPerSecond, 0.0f)) maxAngularVelocity_ = radiansPerSecond;
}

void RigidBody::setSleepThreshold(float metresPerSecond) {
  if (!validScalar(metresPerSecond, 0.0f)) return;
  sleepThreshold_ = metresPerSecond;
  if (actor_) physics_->impl().bodySettingsChanged(*this);
}

glm::vec3 RigidBody::velocity() const { return actor_ ? toGlm(actor_->rigid()->getLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(const glm::vec3& v) {
  if (!checkFinite(v, "velocity")) return;
  if (!actor_) {
    velocity_ = v;
    return;
  }
  if (!actor_->dynamic) return;  // a kinematic body moves with its transform
  actor_->rigid()->setLinearVelocity(toBt(v));
  // Setting a velocity does not wake a sleeping Bullet body, so it is activated explicitly.
  actor_->rigid()->activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
  return actor_ ? toGlm(actor_->rigid()->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& w) {
  if (!checkFinite(w, "angular velocity")) return;
  if (!actor_) {
    angularVelocity_ = w;
    return;
  }
  if (!actor_->dynamic) return;
  glm::vec3 clamped = w;
  // Scales the whole vector, which keeps the axis: with a bound of 50, (0, 100, 0) is multiplied
  // by 0.5 and becomes (0, 50, 0).
  if (const float speed = glm::length(w); speed > maxAngularVelocity_ && speed > 0.0f) {
    clamped *= maxAngularVelocity_ / speed;
  }
  actor_->rigid()->setAngularVelocity(toBt(freezeRotation_ ? glm::vec3(0.0f) : clamped));
  actor_->rigid()->activate(true);
}

glm::vec3 RigidBody::pointVelocity(const glm::vec3& worldPoint) const {
  // Adds the spin's share, angular velocity x arm: a spin of (0, 2, 0) at an arm of (3, 0, 0) adds
  // (0, 0, -6).
  if (!actor_) return velocity_ + glm::cross(angularVelocity_, worldPoint - transform().position());
  // Bullet expects the offset from the centre of mass in world axes, not the world point itself.
  return toGlm(actor_->rigid()->getVelocityInLocalPoint(toBt(worldPoint) - actor_->rigid()->getCenterOfMassPosition()));
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
  if (!checkFinite(force, "force")) return;
  if (!actor_ || !actor_->dynamic) return;  // nothing pushes a kinematic body
  PhysicsActor& a = *actor_;
  const float invMass = a.rigid()->getInvMass();
  // Force and Impulse are scaled by the inverse mass, the other two are taken as they are. With an
  // inverse mass of 0.5, a Force of 10 adds 5 to the pending acceleration. Repeated calls add up.
  switch (mode) {
    case ForceMode::Force: a.pendingAcceleration += force * invMass; break;
    case ForceMode::Acceleration: a.pendingAcceleration += force; break;
    case ForceMode::Impulse: a.pendingVelocityChange += force * invMass; break;
    case ForceMode::VelocityChange: a.pendingVelocityChange += force; break;
  }
  a.hasPending = true;
  a.rigid()->activate(true);
}

void RigidBody::addRelativeForce(const glm::vec3& force, ForceMode mode) { addForce(rotation() * force, mode); }

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
  if (!checkFinite(torque, "torque")) return;
  if (!actor_ || !actor_->dynamic || freezeRotation_) return;
  PhysicsActor& a = *actor_;
  // The world-space inverse inertia depends on how the body is turned now; only Force and Impulse
  // use the scaled value.
  const glm::vec3 scaled = toGlm(a.rigid()->getInvInertiaTensorWorld() * toBt(torque));
  switch (mode) {
    case ForceMode::Force: a.pendingAngularAcceleration += scaled; break;
    case ForceMode::Acceleration: a.pendingAngularAcceleration += torque; break;
    case ForceMode::Impulse: a.pendingAngularChange += scaled; break;
    case ForceMode::VelocityChange: a.pendingAngularChange += torque; break;
  }
  a.hasPending = true;
  a.rigid()->activate(true);
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  // Both vectors are checked before anything is added, so a bad position cannot leave the push
  // without its torque.
  if (!checkFinite(force, "force") || !checkFinite(worldPoint, "force position")) return;
  if (!actor_ || !actor_->dynamic) return;
  addForce(force, mode);
  const glm::vec3 arm = worldPoint - toGlm(actor_->rigid()->getCenterOfMassPosition());
  // An arm of (1, 0, 0) and a force of (0, 10, 0) give a torque of (0, 0, 10). With rotation
  // frozen addTorque ignores it and only the push remains.
  addTorque(glm::cross(arm, force), mode);
}

void RigidBody::addExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
      !checkFinite(centre, "explosion centre")) {
    Log::error("{}: ignored an explosion with a value that is not a finite number", describeComponent(*this));
    return;
  }
  if (!actor_ || !actor_->dynamic) return;
  btRigidBody* rb = actor_->rigid();
  btVector3 mn;
  btVector3 mx;
  rb->getAabb(mn, mx);
  // The nearest point of the bounding box; a centre inside the box is its own nearest point, so
  // the distance is 0 and the push is full.
  const glm::vec3 closest = glm::clamp(centre, toGlm(mn), toGlm(mx));
  const float distance = glm::length(closest - centre);
  if (radius > 0.0f && distance > radius) return;
  // At radius 10 and distance 4 the push keeps 0.6 of its force.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const glm::vec3 com = toGlm(rb->getCenterOfMassPosition());
  // With the body 3 m along x from the centre and a modifier of 4, this is (3, 4, 0), normalised
  // below to (0.6, 0.8, 0).
  glm::vec3 dir = com - (centre - glm::vec3(0.0f, upwardsModifier, 0.0f));
  const float len = glm::length(dir);
  // A centre of mass on the lowered centre gives no direction to normalise, so the push goes
  // straight up.
  dir = len > 1e-6f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);
  addForce(dir * (force * falloff), mode);
}

// Reads the pose kept in the actor, not the transform that movePosition writes.
glm::vec3 RigidBody::position() const { return actor_ ? actor_->lastGoodPosition : transform().position(); }

glm::quat RigidBody::rotation() const { return actor_ ? actor_->lastGoodRotation : transform().rotation(); }

void RigidBody::movePosition(const glm::vec3& position) {
  if (checkFinite(position, "position")) transform().setPosition(position);
}

void RigidBody::moveRotation(const glm::quat& rotation) {
  if (isFinite(rotation)) transform().setRotation(rotation);
}

// Kinematic bodies and bodies out of the simulation never count as sleeping.
bool RigidBody::isSleeping() const { return actor_ && actor_->dynamic && !actor_->rigid()->isActive(); }

void RigidBody::wakeUp() {
  if (actor_ && actor_->dynamic) actor_->rigid()->activate(true);
}

void RigidBody::sleep() {
  if (!actor_ || !actor_->dynamic) return;
  btRigidBody* rb = actor_->rigid();
  // Bullet ignores a state change in this mode, so going on would only stop a body that remains
  // awake.
  if (rb->getActivationState() == DISABLE_DEACTIVATION) return;  // a sleep threshold of 0 keeps it awake
  // Cleared first, so the old motion does not resume when the body wakes.
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  rb->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::describe(Describer<RigidBody>& d) {
  d.field("mass", &RigidBody::mass_)
      .field("drag", &RigidBody::drag_)
      .field("angularDrag", &RigidBody::angularDrag_)
      .field("useGravity", &RigidBody::useGravity_)
      .field("isKinematic", &RigidBody::isKinematic_)
      .field("freezeRotation", &RigidBody::freezeRotation_)
      .field("maxAngularVelocity", &RigidBody::maxAngularVelocity_)
      .field("sleepThreshold", &RigidBody::sleepThreshold_)
      .field("continuousCollision", &RigidBody::continuousCollision_);
}

}  // namespace zq
