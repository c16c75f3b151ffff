// A body simulated by the physics world (or, kinematic, moved by its transform). Its
// colliders are the ones on its object and on children without a body of their own.
//
// The body follows its object's transform both ways: a script or an animation that moves the
// transform teleports the body before the next step (a kinematic body is moved instead, so it
// carries what rests on it); after each step a simulated body writes its pose back.
//
// Scene fields: "mass" (kg, > 0), "drag", "angularDrag" (1 / s), "useGravity", "isKinematic",
// "freezeRotation" (bools), "maxAngularVelocity" (rad / s), "sleepThreshold" (m / s, 0 never
// sleeps), "continuousCollision" (bool: sweeps a fast body's path so it cannot pass through a
// thin collider between two steps; for projectiles).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

namespace zq {

class PhysicsWorld;
struct PhysicsActor;

class RigidBody : public Component {
 public:
  RigidBody() = default;
  ~RigidBody() override;

  /// Mass (kg); must be above 0 for a simulated body.
  float mass() const { return mass_; }
  void setMass(float kg);
  /// Linear drag (1 / s): each step v = v x max(0, 1 - drag x step).
  float drag() const { return drag_; }
  void setDrag(float drag);
  /// Angular drag (1 / s), applied to the angular velocity the same way.
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  /// A kinematic body is not simulated: it follows its transform and pushes simulated ones.
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);
  /// Simulation does not turn the body.
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);
  /// Upper bound of the angular speed (rad / s).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);
  /// Below this speed (m / s) for a while the body sleeps; 0 keeps it awake.
  float sleepThreshold() const { return sleepThreshold_; }
  void setSleepThreshold(float metresPerSecond);

  /// Linear velocity (m / s). A kinematic body reports the speed its transform moved at.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& metresPerSecond);
  /// Angular velocity (rad / s, world axes).
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& radiansPerSecond);
  /// A body moving further in one step than the sphere that fits inside its shape is swept
  /// along its path instead of jumping, so it stops at the first collider in the way.
  bool continuousCollision() const { return continuousCollision_; }
  void setContinuousCollision(bool on);

  /// Velocity of the body at a world point (m / s).
  glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

  /// Pushes the body at its centre of mass (world axes); see ForceMode.
  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  /// addForce in the body's own axes.
  void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  /// Turns the body (world axes; N m, or the matching unit of the mode).
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  /// Pushes the body at a world point: a force plus the torque it makes about the centre.
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
  /// A push away from `centre` that falls off linearly to nothing at `radius` (m; 0 means no
  /// fall-off and no reach limit). The direction is taken from a centre lowered by
  /// `upwardsModifier` (m), which lifts the body. Distance is measured to the body's bounds;
  /// the push acts at its centre of mass.
  void addExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  /// World pose of the object as the physics world last saw it.
  glm::vec3 position() const;
  glm::quat rotation() const;
  /// Moves the object; a kinematic body moved this way carries what rests on it.
  void movePosition(const glm::vec3& position);
  void moveRotation(const glm::quat& rotation);

  bool isSleeping() const;
  void wakeUp();
  void sleep();
  /// In the simulation now: enabled, active, physics installed.
  bool inSimulation() const { return actor_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

  static void describe(Describer<RigidBody>& d);

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldImpl;
  bool checkFinite(const glm::vec3& v, const char* what) const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  float maxAngularVelocity_ = 50.0f;
  float sleepThreshold_ = 0.1f;
  bool continuousCollision_ = false;

  // Kept while the body is out of the simulation and handed over when it joins.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};

  bool registered_ = false;
  PhysicsWorld* physics_ = nullptr;
  PhysicsActor* actor_ = nullptr;
};

}  // namespace zq
