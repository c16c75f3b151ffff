// Base of every collider. A collider under an enabled RigidBody (on its object or a child
// without a body of its own) is part of that body; any other collider is static. A trigger
// reports overlaps (onTriggerEnter/Stay/Exit) and blocks nothing.
//
// Scene fields shared by every collider: "isTrigger" (bool), "center" ([x, y, z], local m),
// "material" (PhysicsMaterial, see PhysicsMaterial.h).
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsMaterial.h"

namespace zq {

class PhysicsWorld;
class RigidBody;
struct PhysicsActor;
struct PhysicsShape;

enum class ColliderShape : std::uint8_t { Box, Sphere, Capsule, Mesh, Character };

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  /// Shape centre in the object's local axes (m, scaled with the object).
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);
  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(const PhysicsMaterial& material);
  /// A named material is set (hit effects and footsteps look the name up).
  bool hasSharedMaterial() const { return !material_.name.empty(); }

  /// The body this collider is part of, or null for a static collider.
  RigidBody* attachedRigidbody() const;
  /// In the simulation now: enabled, active, valid shape, physics installed.
  bool inSimulation() const { return actor_ != nullptr; }
  ColliderShape shape() const { return shape_; }

  void onEnable() override;
  void onDisable() override;

 protected:
  explicit Collider(ColliderShape shape);
  /// Shape data changed: rebuild it in the simulation.
  void refresh();
  template <class T>
  static void describeCommon(Describer<T>& d) {
    d.field("isTrigger", static_cast<bool T::*>(&T::isTrigger_))
        .field("center", static_cast<glm::vec3 T::*>(&T::center_))
        .field("material", static_cast<PhysicsMaterial T::*>(&T::material_));
  }

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};
  PhysicsMaterial material_;
  bool registered_ = false;          // between onEnable and onDisable
  PhysicsWorld* physics_ = nullptr;  // the world it registered with

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldImpl;
  ColliderShape shape_;
  PhysicsActor* actor_ = nullptr;         // the simulation object it is part of
  int childIndex_ = 0;                    // its place in a body's compound shape
  std::uint32_t serial_ = 0;              // pair key; new each time it joins the simulation
  std::unique_ptr<PhysicsShape> physicsShape_;  // the simulation's shape; the physics world makes and frees it
};

}  // namespace zq
