// The physics world: rigid bodies, colliders, triggers and character controllers over a
// simulation stepped once per engine physics step, plus ray, sphere and overlap queries.
//
//   World world;
//   PhysicsWorld& physics = PhysicsWorld::install(world);
//   ... world.frame(0.02f);  // one physics step
//   RaycastHit hit;
//   if (physics.raycast(origin, glm::vec3(0, -1, 0), hit, 10.0f)) ...
//
// Components find it with world().service<PhysicsWorld>(). Contact callbacks are gathered after
// each step, sorted, and delivered once the step is over, to both sides of each pair whatever
// the first side's handler does: onTriggerStay and onCollisionStay come every step while the
// pair touches (a pair whose bodies all sleep keeps still, with no stays and no exit).
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace zq {

class World;
class Collider;
struct PhysicsWorldImpl;

class PhysicsWorld : public WorldSystem {
 public:
  /// Creates the physics world for `world` (once; later calls return the same one), makes it
  /// a system and a service of the world and registers the physics component types.
  static PhysicsWorld& install(World& world);
  /// Registers RigidBody, the colliders and CharacterController for scene files.
  static void registerComponents();

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// (m / s^2); (0, -9.81, 0) unless changed.
  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  /// Whether objects on these two layers touch (all pairs do unless changed).
  bool layersCollide(int layerA, int layerB) const;
  void setLayerCollision(int layerA, int layerB, bool collide);
  /// What TriggerQuery::UseGlobal means: true, queries report triggers.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  /// The nearest collider along the ray, within maxDistance (m). `direction` need not be unit.
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultRaycastLayers,
               TriggerQuery triggers = TriggerQuery::UseGlobal);
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfiniteDistance,
               LayerMask mask = kDefaultRaycastLayers, TriggerQuery triggers = TriggerQuery::UseGlobal);
  /// The nearest collider a sphere of `radius` (m) meets when swept along the ray. Colliders
  /// the sphere already overlaps at the origin are not reported.
  bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                  float maxDistance = kInfiniteDistance, LayerMask mask = kDefaultRaycastLayers,
                  TriggerQuery triggers = TriggerQuery::UseGlobal);
  /// Every collider touching or inside the sphere, each once, into `results` (cleared first);
  /// returns how many. The pointers stay valid until the end of the frame.
  int overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results, LayerMask mask = kAllLayers,
                    TriggerQuery triggers = TriggerQuery::UseGlobal);

  // Counts, for tests and the debug overlay.
  int bodyCount() const;
  int colliderCount() const;
  /// Trigger and collision pairs touching after the last step.
  int touchingPairCount() const;
  /// Levels of the deepest broadphase tree (about log2 of the colliders when balanced).
  int broadphaseDepth() const;

  // WorldSystem.
  void stepPhysics(float seconds) override;
  void dispatchContacts() override;
  void componentDestroyed(Component& component) override;

  /// The simulation behind it (engine/physics only).
  PhysicsWorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<PhysicsWorldImpl> impl_;
  bool queriesHitTriggers_ = true;
};

}  // namespace zq
