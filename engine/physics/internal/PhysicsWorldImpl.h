// The Bullet side of the physics world. Only engine/physics sources include this header: no
// Bullet type reaches the public headers.
//
// Every collider takes part through an actor, one Bullet collision object:
// - a static collider, a trigger and a character controller each have their own actor, posed
//   from their object's transform (plus the collider's centre);
// - a rigid body is one actor holding all its colliders, as the collider's own shape when it
//   has one collider on its own object, else as a compound shape.
// Actors never point at a component that is gone: colliders and bodies leave in onDisable and,
// at the latest, in their destructor.
//
// An actor joins Bullet's broadphase at the next flush (the next step or query), once its
// collider has its final size and place, so a script that adds a collider and then sizes and
// places it does not insert it three times. Actors that never move themselves (static colliders
// and triggers not riding on a body) cost nothing per step: their objects are watched, and only
// the ones the pose journal lists are looked at.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsTypes.h"

namespace zq {

class World;
class Component;
class SceneObject;
class Transform;
class Collider;
class RigidBody;
class CharacterController;
class PhysicsWorld;

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
bool isFinite(const glm::vec3& v);
bool isFinite(const glm::quat& q);
/// Bullet's dispatcher with an overlap-only test for triggers (TriggerDispatcher.cpp).
std::unique_ptr<btCollisionDispatcher> makeDispatcher(btCollisionConfiguration* configuration);
/// "BoxCollider on 'Course/Floor'", for log lines.
std::string describeComponent(const Component& c);

/// A collider's shape in the simulation, with the object's scale baked in.
struct PhysicsShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;  // mesh colliders: the triangles the shape reads
  glm::vec3 scale{1.0f};                 // the object's scale the shape was built for
  glm::vec3 offset{0.0f};                // collider centre in the object's axes, scaled (m)
};

enum class ActorKind : std::uint8_t { Static, Trigger, Body, Character };

struct PhysicsActor {
  ActorKind kind = ActorKind::Static;
  std::unique_ptr<btCollisionObject> object;        // a btRigidBody for bodies
  std::unique_ptr<btCompoundShape> compound;        // bodies with several colliders or offsets
  Collider* collider = nullptr;                     // Static, Trigger, Character: the owner
  RigidBody* body = nullptr;                        // Body: the owner; Trigger: the body it rides on
  std::vector<Collider*> children;                  // Body: its colliders by compound child index
  SceneObject* sceneObject = nullptr;               // whose transform the actor follows
  btTransform offset = btTransform::getIdentity();  // object frame to collision object frame
  bool hasOffset = false;                           // bodies: offset is not the identity
  std::uint32_t poseStamp = 0;                      // transform versions when last synced
  std::uint32_t badPoseStamp = 0;                   // a non-finite pose already reported
  int layer = 0;
  int index = -1;             // in PhysicsWorldImpl::actors
  int moverIndex = -1;        // in PhysicsWorldImpl::movers, while it is one
  int pendingIndex = -1;      // in PhysicsWorldImpl::pendingInserts, until it joins the broadphase
  int restlessIndex = -1;     // in PhysicsWorldImpl::restless, once a still actor has been moved
  bool mover = false;         // moves itself: bodies, characters, triggers on them
  bool dynamic = false;       // a simulated (not kinematic) body
  bool wasActive = false;     // awake when the step began
  bool awakeAfterStep = false;  // awake when the last step ended
  bool massReported = false;  // an invalid mass was logged
  MaterialCombine frictionCombine = MaterialCombine::Average;
  MaterialCombine bounceCombine = MaterialCombine::Average;

  // Bodies: pushes waiting for the next step.
  glm::vec3 pendingAcceleration{0.0f};         // m / s^2
  glm::vec3 pendingVelocityChange{0.0f};       // m / s
  glm::vec3 pendingAngularAcceleration{0.0f};  // rad / s^2
  glm::vec3 pendingAngularChange{0.0f};        // rad / s
  bool hasPending = false;
  // Simulated bodies: velocities the step began with, for the relative velocity of contacts.
  glm::vec3 stepVelocity{0.0f};
  glm::vec3 stepAngularVelocity{0.0f};
  glm::vec3 stepCentre{0.0f};
  glm::vec3 lastGoodPosition{0.0f};
  glm::quat lastGoodRotation{1.0f, 0.0f, 0.0f, 0.0f};

  btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
  /// A body actor has its RigidBody; every other kind has its Collider.
  bool ownerMatchesKind() const { return kind == ActorKind::Body ? body != nullptr : collider != nullptr; }
  bool inBroadphase() const { return object->getBroadphaseHandle() != nullptr; }
  /// A simulated body that is awake now.
  bool awakeBody() const { return dynamic && object->isActive(); }
  /// Velocity of the actor at a world point as contacts see it: a simulated body's before the
  /// step resolved it, a kinematic body's as Bullet worked it out from its move.
  glm::vec3 contactVelocityAt(const glm::vec3& point) const {
    if (kind == ActorKind::Body && !dynamic) {
      const btRigidBody* rb = rigid();
      return toGlm(rb->getLinearVelocity()) +
             glm::cross(toGlm(rb->getAngularVelocity()), point - toGlm(rb->getCenterOfMassPosition()));
    }
    return stepVelocity + glm::cross(stepAngularVelocity, point - stepCentre);
  }
};

/// One touching pair after a step, keyed by the two colliders' serials (lower first).
struct ContactPair {
  enum class Event : std::uint8_t { Enter, Stay, Exit };
  std::uint64_t key = 0;
  Collider* first = nullptr;  // null once the pair is dropped
  Collider* second = nullptr;
  bool trigger = false;
  bool entered = false;  // onEnter was delivered
  Event event = Event::Enter;
  glm::vec3 relativeVelocity{0.0f};  // second's velocity relative to first at the contact
  int contactCount = 0;
  std::array<ContactPoint, Collision::kMaxContacts> contacts{};  // normals towards first
  bool alive() const { return first != nullptr; }
};

struct PhysicsWorldImpl {
  explicit PhysicsWorldImpl(World& world, PhysicsWorld& owner);
  ~PhysicsWorldImpl();

  // Membership (PhysicsWorldImpl.cpp). Nothing here reads a transform on the way out: it also
  // runs from destructors, when parents may already be gone.
  void colliderEnabled(Collider& c);
  void colliderDisabled(Collider& c, bool destroying);
  /// Shape data of an enabled collider changed: rebuild it, keeping its pairs.
  void colliderReshaped(Collider& c);
  /// A collider's own actor after its shape changed (newShape) or was resized in place.
  void reposeOwnActor(PhysicsActor& a, Collider& c, const btVector3& oldMin, const btVector3& oldMax, bool newShape);
  void colliderMaterialChanged(Collider& c);
  void bodyEnabled(RigidBody& b);
  void bodyDisabled(RigidBody& b, bool destroying);
  void bodySettingsChanged(RigidBody& b);
  void bodyKinematicChanged(RigidBody& b);
  /// Attaches colliders and rebuilds bodies left waiting (run before steps and queries).
  void flushPending();
  void attachCollider(Collider& c);
  void createOwnActor(Collider& c, ActorKind kind);
  void addChild(PhysicsActor& body, Collider& c);
  void removeChild(PhysicsActor& body, Collider& c);
  void rebuildBody(PhysicsActor& body);
  void configureBody(PhysicsActor& body);
  /// Bullet's swept-sphere continuous collision, on for a body that asks for it.
  void configureSweep(PhysicsActor& body);
  /// Takes a new actor; it joins the broadphase at the next flush.
  PhysicsActor& addActor(std::unique_ptr<PhysicsActor> a);
  void destroyActor(PhysicsActor* a);
  /// Puts the actors made since the last flush into the broadphase, posed as their objects are now.
  void insertPending();
  /// Rebuilds a broadphase tree that grew by a quarter since it was last built, whatever order
  /// its leaves came in: Bullet inserts leaves one by one and never rebalances a whole tree.
  void keepBroadphaseBalanced();
  /// Keeps the movers list in step with a.mover; the rest are watched instead.
  void updateMover(PhysicsActor& a);
  void unlistMover(PhysicsActor& a);
  /// Keeps a broadphase leaf that will move again among the moving ones (a sleeping body, a
  /// still collider a script moves now and then).
  void keepInMovingTree(PhysicsActor& a);
  /// Rebuilds the shapes reshapeQueue names (a scale changed); they may leave the simulation.
  void reshapeQueued();
  void addToWorld(PhysicsActor& a);
  /// Leaves the broadphase (nothing when not in it yet).
  void removeFromWorld(PhysicsActor& a);
  /// Re-adds the object so the broadphase filters its pairs again.
  void refilter(PhysicsActor& a);
  void reportBadPose(PhysicsActor& a, std::uint32_t stamp, const char* outcome);

  // The step.
  void stepPhysics(float seconds);
  void syncFromTransforms(float seconds);
  /// The still actors (not movers) on objects the pose journal lists, and below them.
  void syncMovedStill();
  /// Poses a collider's own actor (not a body) from its object, if its transform changed.
  void syncCollider(PhysicsActor& a);
  void syncLayer(PhysicsActor& a);
  void syncMover(PhysicsActor& a, float dt);
  void writeBackPoses();

  // Contacts (PhysicsContacts.cpp).
  void gatherContacts();
  /// Resting pairs that have an awake body again go back among the pairs compared each step.
  void wakeRestingPairs();
  /// A solid pair with a sleeping simulated body and no awake one: kept, not compared.
  bool pairAsleep(const ContactPair& p) const;
  void dispatchContacts();
  /// Lists the event of `p` for every component due to receive it, on both sides.
  void planDelivery(const ContactPair& p);
  void planSide(std::uint32_t event, const ContactPair& p, Collider& self, bool toSecond);
  void fillCollision(const ContactPair& p, Collider& self, Collider& other, bool selfIsSecond);
  /// Drops every pair with `c`; pairs whose enter was delivered get an exit unless destroying.
  void dropPairs(Collider& c, bool destroying);

  // Queries (PhysicsQueries.cpp).
  struct SweepHit {
    const PhysicsActor* actor = nullptr;
    Collider* collider = nullptr;
    float fraction = 1.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    int triangleIndex = -1;
  };
  struct QueryFilter {
    LayerMask mask = kAllLayers;
    bool triggers = true;
    const btCollisionObject* ignore = nullptr;
  };
  bool rayTest(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter, SweepHit& hit);
  /// Sweeps a convex shape. Surfaces it moves away from never stop it; with skipStartOverlap
  /// neither do those it touches at the start.
  bool sweepTest(const btConvexShape& shape, const btTransform& from, const btTransform& to, const QueryFilter& filter,
                 bool skipStartOverlap, SweepHit& hit);
  /// Broadphase objects whose bounds touch the box, into queryCandidates.
  void aabbQuery(const btVector3& aabbMin, const btVector3& aabbMax);
  struct Penetration {
    const PhysicsActor* actor = nullptr;
    Collider* collider = nullptr;
    glm::vec3 normal{0.0f};  // towards the query shape
    float distance = 0.0f;   // negative: overlap depth
    glm::vec3 point{0.0f};
  };
  /// Contact points of a shape placed at `pose` within `threshold` (m) of its surface.
  void contactTest(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter, float threshold,
                   std::vector<Penetration>& out);
  /// Wakes simulated bodies whose bounds touch the box (something under them moved or left).
  void wakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax);
  bool filterAccepts(const PhysicsActor& actor, const QueryFilter& filter) const;

  // Shapes (PhysicsShapes.cpp).
  /// The collider's shape for the object's current scale; null (logged) when invalid.
  std::unique_ptr<PhysicsShape> buildShape(Collider& c);
  /// Resizes a character's capsule in place (it changes size while it runs); false when invalid.
  bool resizeCharacter(CharacterController& cc);
  /// Resizes a box or sphere collider's shape for its size and its object's scale as they are
  /// now; false when it has no shape of that kind yet or the new size is invalid.
  bool resizeInPlace(Collider& c);

  // Character motion (CharacterMotion.cpp).
  CollisionFlags moveCharacter(CharacterController& cc, const glm::vec3& delta);

  // Helpers.
  Collider* colliderOf(const PhysicsActor& a, int childIndex) const;
  /// Fills a query hit from what a Bullet callback found; false when it names none of ours.
  bool fillHit(const btCollisionObject* object, int index, float fraction, const btVector3& point,
               const btVector3& normal, SweepHit& hit) const;
  static PhysicsActor* actorOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsActor*>(o->getUserPointer()) : nullptr;
  }
  bool pairAllowed(const PhysicsActor& a, const PhysicsActor& b) const;
  std::uint32_t poseStampOf(const Transform& t) const;
  /// An object's world pose, worked out in one walk up its parents.
  struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool finite() const { return isFinite(position) && isFinite(rotation); }
    btTransform bt() const { return btTransform(toBt(rotation), toBt(position)); }
  };
  static WorldPose worldPoseOf(const SceneObject& o);
  static btTransform objectPose(const SceneObject& o) { return worldPoseOf(o).bt(); }
  std::string describe(const Component& c) const { return describeComponent(c); }

  World& world;
  PhysicsWorld& owner;

  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  std::unique_ptr<btOverlapFilterCallback> pairFilter;
  btEmptyShape emptyShape;

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  std::array<std::uint32_t, kLayerCount> layerMatrix{};  // bit b of row a: layers a and b touch
  float lastStep = 0.02f;

  std::vector<std::unique_ptr<PhysicsActor>> actors;
  std::vector<PhysicsActor*> movers;          // visited every step
  std::vector<PhysicsActor*> restless;        // still actors a script has moved: see keepInMovingTree
  std::vector<PhysicsActor*> pendingInserts;  // made since the last flush, not in the broadphase yet
  std::array<int, 2> balancedLeaves{};        // leaves of each broadphase tree when last rebuilt
  std::vector<SceneObject*> movedObjects;     // taken from the pose journal
  std::vector<Transform*> walk;               // their subtrees, being visited
  // Every component that points at this world (until it is destroyed), so the world can let
  // go of them when it goes first.
  std::unordered_set<Collider*> knownColliders;
  std::unordered_set<RigidBody*> knownBodies;
  std::vector<Ref<Collider>> pendingColliders;       // left by their body: become static or re-home
  std::vector<Ref<RigidBody>> pendingBodies;         // compound and mass to rebuild
  std::vector<Ref<Collider>> pendingTriggerRefresh;  // triggers whose body left
  std::vector<Ref<Collider>> reshapeQueue;           // scale changed during the sync
  std::uint32_t nextSerial = 1;
  int colliderCount = 0;

  // Contact state: pairs of the last step (sorted by key) and this step's gathering.
  std::vector<ContactPair> pairs;
  std::vector<ContactPair> gathered;  // this step's, in manifold order
  struct SortKey {
    std::uint64_t key;
    std::uint32_t index;
  };
  std::vector<SortKey> order;
  std::vector<ContactPair> sorted;        // this step's, by key; becomes `pairs`
  std::vector<ContactPair> resting;       // asleep: neither gathered nor compared until a body wakes
  bool restingChanged = false;            // a body woke or changed since: look at `resting` again
  std::vector<ContactPair> exits;         // pairs that stopped touching in the last step
  std::vector<ContactPair> pendingExits;  // pairs dropped between steps (a collider left)
  std::vector<ContactPair> exitsNow;      // pendingExits being delivered

  // Delivery: every event of a dispatch and who receives it, decided before any callback runs,
  // so what one callback does (deactivating the other side, say) cannot change what is due.
  struct DueEvent {
    const ContactPair* pair;  // in exitsNow, exits or pairs, which keep their place meanwhile
    Ref<Collider> first;
    Ref<Collider> second;
    ContactPair::Event event;
  };
  struct Delivery {
    std::uint32_t event;  // in dueEvents
    bool toSecond;        // the receiver is on the second collider's side
    Ref<Component> receiver;
  };
  std::vector<DueEvent> dueEvents;
  std::vector<Delivery> deliveries;
  Collision scratchCollision;

  // Query scratch space, kept so queries do not allocate.
  btCollisionObject queryObject;
  btSphereShape querySphere{0.5f};
  btAlignedObjectArray<const btDbvtNode*> queryStack;
  std::vector<const btCollisionObject*> queryCandidates;
  std::vector<Penetration> penetrations;
};

}  // namespace zq
