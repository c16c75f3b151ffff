/*
 * Public face of the physics simulation: it checks arguments, then passes the work to the
 * implementation object it owns. Ray and sphere queries share one path: reject unusable input,
 * flush pending changes, cap the length, build a filter, then convert the result. Stepping and
 * contact dispatch are forwarded as they are. Colliders and bodies hold a pointer back to this
 * world, which is cleared when the component is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {
namespace {

// Queries with no length limit stop here (m): Bullet's broadphase wants finite ends.
constexpr float kLongestQuery = 1.0e5f;

bool validLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

PhysicsWorld& PhysicsWorld::install(World& world) {
  // A second call returns here, so the component types and the system are not added twice by it.
  if (PhysicsWorld* existing = world.service<PhysicsWorld>()) return *existing;
  registerComponents();
  PhysicsWorld& physics = world.ownService(std::make_unique<PhysicsWorld>(world));
  // The world owns the object as a service; the system list gets a plain pointer to that same
  // object.
  world.addSystem(&physics);
  return physics;
}

void PhysicsWorld::registerComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<RigidBody>("RigidBody");
  r.add<BoxCollider>("BoxCollider");
  r.add<SphereCollider>("SphereCollider");
  r.add<CapsuleCollider>("CapsuleCollider");
  r.add<MeshCollider>("MeshCollider");
  r.add<CharacterController>("CharacterController");
}

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<PhysicsWorldImpl>(world, *this)) {}

// Defined here because destroying the unique_ptr needs the complete PhysicsWorldImpl, which the
// header only declares.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  // A NaN or infinite vector is ignored and the old gravity stays.
  if (isFinite(gravity)) impl_->gravity = gravity;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  // Also guards the shift and the array index below, which are valid only for layers 0 to 31.
  if (!validLayer(a) || !validLayer(b)) return false;
  return (impl_->layerMatrix[static_cast<std::size_t>(a)] & (1u << b)) != 0;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // An unchanged setting returns early and spares the refilter of every actor on those layers.
  if (!validLayer(a) || !validLayer(b) || layersCollide(a, b) == collide) return;
  auto& m = impl_->layerMatrix;
  if (collide) {
    // The matrix is kept symmetric, so a lookup works in either order: for layers 3 and 5, row 3
    // gets bit 5 (32) and row 5 gets bit 3 (8).
    m[static_cast<std::size_t>(a)] |= 1u << b;
    m[static_cast<std::size_t>(b)] |= 1u << a;
  } else {
    m[static_cast<std::size_t>(a)] &= ~(1u << b);
    m[static_cast<std::size_t>(b)] &= ~(1u << a);
  }
  // Actors already in the simulation were filtered under the old matrix, so those on either layer
  // are filtered again.
  for (const std::unique_ptr<PhysicsActor>& actor : impl_->actors) {
    if (actor->layer == a || actor->layer == b) impl_->refilter(*actor);
  }
}

namespace {

bool hitsTriggers(TriggerQuery q, bool global) {
  // An explicit Collide or Ignore overrides the world setting; only UseGlobal consults it.
  return q == TriggerQuery::Collide || (q == TriggerQuery::UseGlobal && global);
}

// length must be the capped reach the query was cast with, because the hit holds only a fraction
// of it: 0.25 of a 10 m cast is 2.5 m. The collider must not be null.
void fillHit(const PhysicsWorldImpl::SweepHit& h, float length, RaycastHit& out) {
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.fraction * length;
  out.collider = h.collider;
  out.rigidbody = h.collider->attachedRigidbody();
  out.triangleIndex = h.triangleIndex;
}

}  // namespace

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, TriggerQuery triggers) {
  const float len = glm::length(direction);
  // The negated comparison refuses a NaN distance as well as zero and negative ones, while
  // infinity passes and is capped below. The length check prevents a division by zero when
  // normalising.
  if (!isFinite(origin) || !std::isfinite(len) || len < 1e-9f || !(maxDistance > 0.0f)) return false;
  impl_->flushPending();
  // Without the cap, an infinite distance would give an infinite end point and a meaningless hit
  // distance.
  const float reach = std::min(maxDistance, kLongestQuery);
  PhysicsWorldImpl::SweepHit h;
  const PhysicsWorldImpl::QueryFilter filter{mask, hitsTriggers(triggers, queriesHitTriggers_), nullptr};
  // Dividing by the length makes reach count in metres whatever the direction's scale: (0, -2, 0)
  // with a reach of 10 ends 10 m below the origin, not 20. On a miss, hit is left as it was.
  if (!impl_->rayTest(origin, origin + direction / len * reach, filter, h)) return false;
  fillHit(h, reach, hit);
  return true;
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                           TriggerQuery triggers) {
  RaycastHit hit;
  return raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, TriggerQuery triggers) {
  const float len = glm::length(direction);
  if (!isFinite(origin) || !std::isfinite(len) || len < 1e-9f || !(maxDistance > 0.0f) || !(radius > 0.0f) ||
      !std::isfinite(radius)) {
    return false;
  }
  impl_->flushPending();
  const float reach = std::min(maxDistance, kLongestQuery);
  // The query sphere is one shared object resized for each call, so sphere queries on this world
  // must not run concurrently.
  impl_->querySphere.setUnscaledRadius(radius);
  const btTransform from(btQuaternion::getIdentity(), toBt(origin));
  const btTransform to(btQuaternion::getIdentity(), toBt(origin + direction / len * reach));
  PhysicsWorldImpl::SweepHit h;
  const PhysicsWorldImpl::QueryFilter filter{mask, hitsTriggers(triggers, queriesHitTriggers_), nullptr};
  if (!impl_->sweepTest(impl_->querySphere, from, to, filter, true, h)) return false;
  fillHit(h, reach, hit);
  return true;
}

int PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results, LayerMask mask,
                                TriggerQuery triggers) {
  // Cleared before the checks, so bad input also leaves an empty list.
  results.clear();
  if (!isFinite(centre) || !(radius > 0.0f) || !std::isfinite(radius)) return 0;
  impl_->flushPending();
  impl_->querySphere.setUnscaledRadius(radius);
  const PhysicsWorldImpl::QueryFilter filter{mask, hitsTriggers(triggers, queriesHitTriggers_), nullptr};
  impl_->contactTest(impl_->querySphere, btTransform(btQuaternion::getIdentity(), toBt(centre)), filter, 0.0f,
                     impl_->penetrations);
  for (const PhysicsWorldImpl::Penetration& p : impl_->penetrations) {
    // One collider can yield several penetrations, such as from different triangles of a mesh, so
    // repeats are dropped. The search is linear in the results found so far.
    if (std::find(results.begin(), results.end(), p.collider) == results.end()) results.push_back(p.collider);
  }
  return static_cast<int>(results.size());
}

int PhysicsWorld::bodyCount() const {
  return static_cast<int>(std::count_if(impl_->actors.begin(), impl_->actors.end(),
                                        [](const auto& a) { return a->kind == ActorKind::Body; }));
}

int PhysicsWorld::colliderCount() const { return impl_->colliderCount; }

int PhysicsWorld::touchingPairCount() const {
  const auto alive = [](const ContactPair& p) { return p.alive(); };
  // Resting pairs are kept in a separate list and still count as touching; entries that are no
  // longer alive are left out of both.
  return static_cast<int>(std::count_if(impl_->pairs.begin(), impl_->pairs.end(), alive) +
                          std::count_if(impl_->resting.begin(), impl_->resting.end(), alive));
}

int PhysicsWorld::broadphaseDepth() const {
  impl_->flushPending();
  int depth = 0;
  // Bullet's broadphase keeps separate trees for moving and settled proxies; the deeper one is
  // reported.
  for (const btDbvt& tree : impl_->broadphase->m_sets) depth = std::max(depth, btDbvt::maxdepth(tree.m_root));
  return depth;
}

void PhysicsWorld::stepPhysics(float seconds) { impl_->stepPhysics(seconds); }

void PhysicsWorld::dispatchContacts() { impl_->dispatchContacts(); }

// Each branch acts only if the component last registered with this world, whether or not it is
// enabled now.
void PhysicsWorld::componentDestroyed(Component& component) {
  // The object is still whole here; let go now rather than in the destructor.
  if (auto* c = dynamic_cast<Collider*>(&component); c && c->physics_ == this) {
    impl_->colliderDisabled(*c, true);
    c->registered_ = false;
    // Clearing the pointer stops the collider's destructor from calling into the simulation a
    // second time.
    c->physics_ = nullptr;
  } else if (auto* b = dynamic_cast<RigidBody*>(&component); b && b->physics_ == this) {
    impl_->bodyDisabled(*b, true);
    b->registered_ = false;
    b->physics_ = nullptr;
  }
}

}  // namespace zq
