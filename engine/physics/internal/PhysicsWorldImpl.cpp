#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldInternals.h"
#include "engine/log/Assert.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace zq {
namespace {

// A kinematic body that jumps further than this in one step was put somewhere, not moved:
// it does not fling what rests on it (m).
constexpr float kKinematicTeleportDistance = 5.0f;

float combine(MaterialCombine mode, float a, float b) {
  switch (mode) {
    case MaterialCombine::Average: return 0.5f * (a + b);
    case MaterialCombine::Minimum: return std::min(a, b);
    case MaterialCombine::Multiply: return a * b;
    case MaterialCombine::Maximum: return std::max(a, b);
  }
  return 0.5f * (a + b);
}

btScalar combineFriction(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicsActor* pa = PhysicsWorldImpl::actorOf(a);
  const PhysicsActor* pb = PhysicsWorldImpl::actorOf(b);
  if (!pa || !pb) return btManifoldResult::calculateCombinedFriction(a, b);  // another Bullet world
  return combine(std::max(pa->frictionCombine, pb->frictionCombine), a->getFriction(), b->getFriction());
}

btScalar combineRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  const PhysicsActor* pa = PhysicsWorldImpl::actorOf(a);
  const PhysicsActor* pb = PhysicsWorldImpl::actorOf(b);
  if (!pa || !pb) return btManifoldResult::calculateCombinedRestitution(a, b);
  return combine(std::max(pa->bounceCombine, pb->bounceCombine), a->getRestitution(), b->getRestitution());
}

// Decides which broadphase pairs the narrow phase looks at: the kind rules and the layer matrix.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorldImpl& impl) : impl_(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsActor* a = PhysicsWorldImpl::actorOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsActor* b = PhysicsWorldImpl::actorOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    return impl_.pairAllowed(*a, *b);
  }

 private:
  const PhysicsWorldImpl& impl_;
};

int clampLayer(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }

RigidBody* owningBody(const Collider& c) {
  for (const SceneObject* o = &c.object(); o; o = o->parent()) {
    if (RigidBody* b = o->getComponent<RigidBody>(); b && b->inSimulation()) return b;
  }
  return nullptr;
}

void applyMaterial(PhysicsActor& a, const PhysicsMaterial& m) {
  a.object->setFriction(std::max(0.0f, m.friction));
  a.object->setRestitution(std::clamp(m.bounciness, 0.0f, 1.0f));
  a.frictionCombine = m.frictionCombine;
  a.bounceCombine = m.bounceCombine;
}

}  // namespace

bool isFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool isFinite(const glm::quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

PhysicsWorldImpl::PhysicsWorldImpl(World& w, PhysicsWorld& o) : world(w), owner(o) {
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = makeDispatcher(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
  // Gravity and drag are applied to the velocities before each step (syncFromTransforms), so
  // that drag follows the engine's rule rather than Bullet's damping.
  dynamics->setGravity(btVector3(0, 0, 0));
  // Only awake objects need new bounds each step; whatever moves a sleeping or static object
  // here updates its bounds itself.
  dynamics->setForceUpdateAllAabbs(false);
  pairFilter = std::make_unique<PairFilter>(*this);
  dynamics->getPairCache()->setOverlapFilterCallback(pairFilter.get());
  gCalculateCombinedFrictionCallback = &combineFriction;
  gCalculateCombinedRestitutionCallback = &combineRestitution;
  layerMatrix.fill(0xFFFFFFFFu);

  pairs.reserve(2048);
  gathered.reserve(2048);
  sorted.reserve(2048);
  order.reserve(2048);
  exits.reserve(256);
  pendingExits.reserve(256);
  exitsNow.reserve(256);
  resting.reserve(1024);
  dueEvents.reserve(1024);
  deliveries.reserve(2048);
  queryStack.reserve(256);
  queryCandidates.reserve(256);
  penetrations.reserve(64);
  pendingColliders.reserve(64);
  pendingBodies.reserve(64);
  pendingTriggerRefresh.reserve(16);
  reshapeQueue.reserve(16);
  actors.reserve(256);
  movers.reserve(256);
  restless.reserve(64);
  pendingInserts.reserve(256);
  movedObjects.reserve(256);
  walk.reserve(64);
  WorldInternals::poseJournal(world).setEnabled(true);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
  WorldInternals::poseJournal(world).setEnabled(false);
  // Components that outlive the physics world must not reach back into it.
  for (const std::unique_ptr<PhysicsActor>& a : actors) {
    if (a->kind == ActorKind::Body) {
      for (Collider* c : a->children) c->actor_ = nullptr;
      a->body->actor_ = nullptr;
    } else {
      a->collider->actor_ = nullptr;
    }
    if (a->moverIndex < 0) a->sceneObject->transform().unwatch();
    removeFromWorld(*a);
  }
  actors.clear();
  for (Collider* c : knownColliders) {
    c->physicsShape_.reset();
    c->physics_ = nullptr;
    c->registered_ = false;
  }
  for (RigidBody* b : knownBodies) {
    b->physics_ = nullptr;
    b->registered_ = false;
  }
}

// ---------------------------------------------------------------- helpers

std::string describeComponent(const Component& c) {
  const char* type = "Component";
  if (const auto* col = dynamic_cast<const Collider*>(&c)) {
    switch (col->shape()) {
      case ColliderShape::Box: type = "BoxCollider"; break;
      case ColliderShape::Sphere: type = "SphereCollider"; break;
      case ColliderShape::Capsule: type = "CapsuleCollider"; break;
      case ColliderShape::Mesh: type = "MeshCollider"; break;
      case ColliderShape::Character: type = "CharacterController"; break;
    }
  } else if (dynamic_cast<const RigidBody*>(&c)) {
    type = "RigidBody";
  }
  return std::string(type) + " on '" + c.object().path() + "'";
}

std::uint32_t PhysicsWorldImpl::poseStampOf(const Transform& t) const {
  // Any change of this transform or an ancestor changes the stamp (versions only grow).
  std::uint32_t s = 2166136261u;
  for (const Transform* p = &t; p; p = p->parent()) s = (s ^ p->version()) * 16777619u;
  return s;
}

PhysicsWorldImpl::WorldPose PhysicsWorldImpl::worldPoseOf(const SceneObject& o) {
  // What Transform::position() and rotation() give, without a matrix per ancestor.
  const Transform& t = o.transform();
  WorldPose pose{t.localPosition(), t.localRotation()};
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    pose.position = p->localPosition() + p->localRotation() * (p->localScale() * pose.position);
    pose.rotation = p->localRotation() * pose.rotation;
  }
  if (t.parent()) pose.rotation = glm::normalize(pose.rotation);
  return pose;
}

Collider* PhysicsWorldImpl::colliderOf(const PhysicsActor& a, int childIndex) const {
  ZQ_ASSERT(a.ownerMatchesKind(), "an actor's kind changed without its owner: rebuild the actor instead");
  if (a.kind != ActorKind::Body) return a.collider;
  if (a.children.empty()) return nullptr;
  if (!a.compound) return a.children.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(a.children.size())) return nullptr;
  return a.children[static_cast<std::size_t>(childIndex)];
}

bool PhysicsWorldImpl::pairAllowed(const PhysicsActor& a, const PhysicsActor& b) const {
  if (!(layerMatrix[static_cast<std::size_t>(a.layer)] & (1u << b.layer))) return false;
  if (!a.mover && !b.mover) return false;  // two static things never report anything
  if ((a.kind == ActorKind::Body && a.children.empty()) || (b.kind == ActorKind::Body && b.children.empty())) {
    return false;
  }
  if (a.kind == ActorKind::Trigger || b.kind == ActorKind::Trigger) return true;
  // Solid pairs matter only when one side is simulated: kinematic, static and character
  // shapes do not push each other (the character finds them with its sweeps).
  return a.dynamic || b.dynamic;
}

void PhysicsWorldImpl::addToWorld(PhysicsActor& a) {
  if (a.kind == ActorKind::Body) {
    dynamics->addRigidBody(a.rigid(), 1, -1);
    a.rigid()->setGravity(btVector3(0, 0, 0));
  } else {
    dynamics->addCollisionObject(a.object.get(), 1, -1);
  }
}

void PhysicsWorldImpl::removeFromWorld(PhysicsActor& a) {
  if (!a.inBroadphase()) return;
  if (a.kind == ActorKind::Body) {
    dynamics->removeRigidBody(a.rigid());
  } else {
    dynamics->removeCollisionObject(a.object.get());
  }
}

void PhysicsWorldImpl::refilter(PhysicsActor& a) {
  // Pairs are filtered when the broadphase makes them: re-adding the object filters again.
  if (!a.inBroadphase()) return;  // filtered when it joins
  removeFromWorld(a);
  addToWorld(a);
}

void PhysicsWorldImpl::updateMover(PhysicsActor& a) {
  // A trigger riding on something is awake, so Bullet renews its bounds every step (see
  // keepInMovingTree); a still one sleeps like a static shape.
  if (a.kind == ActorKind::Trigger) a.object->forceActivationState(a.mover ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  const bool listed = a.moverIndex >= 0;
  if (a.mover == listed) return;
  if (a.mover) {
    a.sceneObject->transform().unwatch();
    a.moverIndex = static_cast<int>(movers.size());
    movers.push_back(&a);
  } else {
    unlistMover(a);
    a.sceneObject->transform().watch();  // still now: synced when the journal lists it
  }
}

void PhysicsWorldImpl::unlistMover(PhysicsActor& a) {
  const auto i = static_cast<std::size_t>(a.moverIndex);
  movers[i] = movers.back();
  movers[i]->moverIndex = static_cast<int>(i);
  movers.pop_back();
  a.moverIndex = -1;
}

PhysicsActor& PhysicsWorldImpl::addActor(std::unique_ptr<PhysicsActor> owned) {
  PhysicsActor& a = *owned;
  ZQ_ASSERT(a.ownerMatchesKind(), "set the actor's owner (body for a Body actor, else collider) before adding it");
  a.index = static_cast<int>(actors.size());
  actors.push_back(std::move(owned));
  a.pendingIndex = static_cast<int>(pendingInserts.size());
  pendingInserts.push_back(&a);
  if (a.mover) {
    updateMover(a);
  } else {
    a.sceneObject->transform().watch();
  }
  return a;
}

void PhysicsWorldImpl::destroyActor(PhysicsActor* a) {
  if (a->inBroadphase()) {
    btVector3 mn;
    btVector3 mx;
    a->object->getCollisionShape()->getAabb(a->object->getWorldTransform(), mn, mx);
    removeFromWorld(*a);
    wakeBodiesIn(mn, mx);
  }
  if (a->pendingIndex >= 0) {
    const auto p = static_cast<std::size_t>(a->pendingIndex);
    pendingInserts[p] = pendingInserts.back();
    pendingInserts[p]->pendingIndex = static_cast<int>(p);
    pendingInserts.pop_back();
  }
  if (a->moverIndex >= 0) {
    unlistMover(*a);
  } else {
    a->sceneObject->transform().unwatch();
  }
  if (a->restlessIndex >= 0) {
    const auto r = static_cast<std::size_t>(a->restlessIndex);
    restless[r] = restless.back();
    restless[r]->restlessIndex = static_cast<int>(r);
    restless.pop_back();
  }
  const auto i = static_cast<std::size_t>(a->index);
  const std::unique_ptr<PhysicsActor> gone = std::move(actors[i]);  // freed on the way out
  if (i + 1 < actors.size()) {
    actors[i] = std::move(actors.back());
    actors[i]->index = static_cast<int>(i);
  }
  actors.pop_back();
}

void PhysicsWorldImpl::insertPending() {
  if (pendingInserts.empty()) return;
  // A collider scaled since it was made gets its new shape first (or leaves, when now invalid).
  for (const PhysicsActor* a : pendingInserts) {
    if (a->kind != ActorKind::Body && a->sceneObject->transform().lossyScale() != a->collider->physicsShape_->scale) {
      reshapeQueue.emplace_back(a->collider);
    }
  }
  reshapeQueued();
  // In the order they were made, posed as their objects are now.
  for (PhysicsActor* ap : pendingInserts) {
    PhysicsActor& a = *ap;
    a.pendingIndex = -1;
    if (a.kind == ActorKind::Body) {
      rebuildBody(a);  // compound, mass and pose from the transforms as they are now
    } else {
      btCollisionObject& o = *a.object;
      const std::uint32_t stamp = poseStampOf(a.sceneObject->transform());
      const WorldPose pose = worldPoseOf(*a.sceneObject);
      if (pose.finite()) {
        o.setWorldTransform(pose.bt() * a.offset);
        a.poseStamp = stamp;
      } else {
        reportBadPose(a, stamp, "the collider waits at the origin");
        o.setWorldTransform(btTransform::getIdentity());
      }
      o.setInterpolationWorldTransform(o.getWorldTransform());
    }
    addToWorld(a);
  }
  pendingInserts.clear();
  keepBroadphaseBalanced();
}

void PhysicsWorldImpl::keepInMovingTree(PhysicsActor& a) {
  // Bullet moves a broadphase leaf that was not touched in the last step to its tree of still
  // leaves, and back once it moves again, allocating a tree node each way. A sleeping body
  // wakes sooner or later, and a gate or a bridge that a script moved stops and starts again:
  // touching such a leaf every step with the bounds it has keeps it where it is, for the price
  // of a list move.
  if (btBroadphaseProxy* proxy = a.object->getBroadphaseHandle()) {
    broadphase->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, dispatcher.get());
  }
}

void PhysicsWorldImpl::reshapeQueued() {
  for (std::size_t i = 0; i < reshapeQueue.size(); ++i) {
    if (Collider* c = reshapeQueue[i].get()) colliderReshaped(*c);
  }
  reshapeQueue.clear();
}

void PhysicsWorldImpl::keepBroadphaseBalanced() {
  // Bullet keeps two trees: moving leaves, and leaves that stood still for two steps.
  for (std::size_t k = 0; k < balancedLeaves.size(); ++k) {
    btDbvt& tree = broadphase->m_sets[k];
    int& balanced = balancedLeaves[k];
    if (tree.m_leaves > balanced + balanced / 4 + 16) {
      tree.optimizeTopDown();
      balanced = tree.m_leaves;
    } else if (tree.m_leaves < balanced) {
      balanced = tree.m_leaves;
    }
  }
}

// ---------------------------------------------------------------- membership

void PhysicsWorldImpl::colliderEnabled(Collider& c) {
  knownColliders.insert(&c);
  attachCollider(c);
}

void PhysicsWorldImpl::attachCollider(Collider& c) {
  if (c.actor_ || !c.registered_) return;
  if (!c.physicsShape_) {
    c.physicsShape_ = buildShape(c);  // null when invalid
    if (!c.physicsShape_) return;     // logged
  }
  if (c.serial_ == 0) c.serial_ = nextSerial++;
  if (c.shape() == ColliderShape::Character) {
    createOwnActor(c, ActorKind::Character);
  } else if (c.isTrigger_) {
    createOwnActor(c, ActorKind::Trigger);
  } else if (RigidBody* b = owningBody(c)) {
    addChild(*b->actor_, c);
  } else {
    createOwnActor(c, ActorKind::Static);
  }
}

void PhysicsWorldImpl::createOwnActor(Collider& c, ActorKind kind) {
  auto a = std::make_unique<PhysicsActor>();
  a->kind = kind;
  a->collider = &c;
  a->sceneObject = &c.object();
  a->offset = btTransform(btQuaternion::getIdentity(), toBt(c.physicsShape_->offset));
  if (kind == ActorKind::Trigger) {
    a->object = std::make_unique<btGhostObject>();
    a->body = owningBody(c);
  } else {
    a->object = std::make_unique<btCollisionObject>();
  }
  btCollisionObject& o = *a->object;
  o.setCollisionShape(c.physicsShape_->shape.get());
  o.setUserPointer(a.get());
  o.setWorldTransform(objectPose(c.object()) * a->offset);
  o.setInterpolationWorldTransform(o.getWorldTransform());
  switch (kind) {
    case ActorKind::Static:
      o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      // Static shapes sleep: pairs of a static shape and a sleeping body are not re-tested.
      o.forceActivationState(ISLAND_SLEEPING);
      break;
    case ActorKind::Trigger:
      o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      // Asleep like a static shape, so Bullet leaves its bounds alone; the dispatcher still
      // tests its pairs with sleeping bodies.
      o.forceActivationState(ISLAND_SLEEPING);
      a->mover = a->body != nullptr || c.object().getComponentInParent<CharacterController>() != nullptr;
      break;
    case ActorKind::Character:
      o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      o.forceActivationState(DISABLE_DEACTIVATION);
      a->mover = true;
      break;
    case ActorKind::Body: break;
  }
  applyMaterial(*a, c.material_);
  a->layer = clampLayer(c.object().layer());
  a->poseStamp = poseStampOf(c.object().transform());
  c.actor_ = a.get();
  c.childIndex_ = 0;
  ++colliderCount;
  addActor(std::move(a));
}

void PhysicsWorldImpl::addChild(PhysicsActor& body, Collider& c) {
  c.actor_ = &body;
  c.childIndex_ = static_cast<int>(body.children.size());
  body.children.push_back(&c);
  ++colliderCount;
  rebuildBody(body);
}

void PhysicsWorldImpl::removeChild(PhysicsActor& body, Collider& c) {
  // Done at once, without reading any transform: this also runs from destructors. The body's
  // mass and compound layout are brought up to date by the next flush.
  const auto i = static_cast<std::size_t>(c.childIndex_);
  btRigidBody* rb = body.rigid();
  if (body.compound && i < body.children.size() && body.children[i] == &c) {
    body.compound->removeChildShapeByIndex(static_cast<int>(i));
    body.compound->recalculateLocalAabb();
    body.children[i] = body.children.back();
    body.children[i]->childIndex_ = static_cast<int>(i);
    body.children.pop_back();
  } else {
    std::erase(body.children, &c);
  }
  if (body.children.empty()) {
    rb->setCollisionShape(&emptyShape);
    body.compound.reset();
  }
  restingChanged = true;
  if (btBroadphaseProxy* proxy = rb->getBroadphaseHandle()) {
    // Contact points name compound children by index, and the indices just moved.
    dynamics->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
    dynamics->updateSingleAabb(rb);
  }
  c.actor_ = nullptr;
  --colliderCount;
  pendingBodies.emplace_back(body.body);
}

void PhysicsWorldImpl::rebuildBody(PhysicsActor& a) {
  RigidBody& b = *a.body;
  btRigidBody* rb = a.rigid();
  // A mesh can only be a kinematic body's one collider on the body's own object: Bullet does not
  // simulate a moving triangle mesh, and inside a compound its triangles hide which child was hit.
  const bool single = a.children.size() == 1 && &a.children.front()->object() == &b.object();
  if (!(b.isKinematic_ && single)) {
    for (std::size_t i = 0; i < a.children.size();) {
      Collider& c = *a.children[i];
      if (c.shape() != ColliderShape::Mesh) {
        ++i;
        continue;
      }
      Log::error(
          "{}: a mesh collider can only be static or the one collider of a kinematic RigidBody ('{}'); it "
          "is left out of physics",
          describe(c), b.object().path());
      c.actor_ = nullptr;
      --colliderCount;
      dropPairs(c, false);
      c.serial_ = 0;
      a.children.erase(a.children.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  const btTransform bodyPose = objectPose(b.object());
  std::unique_ptr<btCompoundShape> oldCompound = std::move(a.compound);
  btCollisionShape* shape = &emptyShape;
  a.offset.setIdentity();
  if (a.children.size() == 1 && &a.children.front()->object() == &b.object()) {
    Collider& only = *a.children.front();
    shape = only.physicsShape_->shape.get();
    a.offset.setOrigin(toBt(only.physicsShape_->offset));  // the centre of mass sits at the collider's centre
    only.childIndex_ = 0;
  } else if (!a.children.empty()) {
    a.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(a.children.size()));
    const btTransform toBody = bodyPose.inverse();
    for (std::size_t i = 0; i < a.children.size(); ++i) {
      Collider& c = *a.children[i];
      const btTransform local =
          toBody * objectPose(c.object()) * btTransform(btQuaternion::getIdentity(), toBt(c.physicsShape_->offset));
      a.compound->addChildShape(local, c.physicsShape_->shape.get());
      c.childIndex_ = static_cast<int>(i);
    }
    shape = a.compound.get();
  }
  const bool inWorld = rb->getBroadphaseHandle() != nullptr;
  if (inWorld) removeFromWorld(a);
  rb->setCollisionShape(shape);
  a.hasOffset = !a.offset.getOrigin().isZero();
  if (!a.children.empty()) applyMaterial(a, a.children.front()->material_);
  configureBody(a);
  rb->setCenterOfMassTransform(bodyPose * a.offset);
  a.lastGoodPosition = toGlm(bodyPose.getOrigin());
  a.lastGoodRotation = toGlm(bodyPose.getRotation());
  a.poseStamp = poseStampOf(b.object().transform());
  if (inWorld) addToWorld(a);
}

void PhysicsWorldImpl::configureBody(PhysicsActor& a) {
  RigidBody& b = *a.body;
  btRigidBody* rb = a.rigid();
  a.dynamic = !b.isKinematic_;
  a.mover = true;
  int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.isKinematic_) {
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb->setMassProps(0, btVector3(0, 0, 0));
    rb->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb->setCollisionFlags(flags);
    float mass = b.mass_;
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
      if (!a.massReported) {
        Log::error("{}: mass {} is not valid for a simulated body (it must be above 0); using 1 kg", describe(b), mass);
      }
      a.massReported = true;
      mass = 1.0f;
    }
    btVector3 inertia(0, 0, 0);
    if (rb->getCollisionShape() == &emptyShape) {
      inertia.setValue(0.4f * mass, 0.4f * mass, 0.4f * mass);  // a unit sphere's, for a body with no shape
    } else {
      rb->getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    rb->setMassProps(mass, inertia);
    if (rb->getActivationState() == DISABLE_DEACTIVATION) rb->forceActivationState(ACTIVE_TAG);
  }
  rb->updateInertiaTensor();
  rb->setDamping(0, 0);
  rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rb->setGravity(btVector3(0, 0, 0));
  rb->setAngularFactor(b.freezeRotation_ ? 0.0f : 1.0f);
  const float sleep = std::max(0.0f, b.sleepThreshold_);
  rb->setSleepingThresholds(sleep, sleep);
  if (sleep == 0.0f && !b.isKinematic_) rb->forceActivationState(DISABLE_DEACTIVATION);
  configureSweep(a);
}

void PhysicsWorldImpl::configureSweep(PhysicsActor& a) {
  btRigidBody* rb = a.rigid();
  float radius = 0.0f;
  if (a.body->continuousCollision_ && !a.body->isKinematic_ && rb->getCollisionShape() != &emptyShape) {
    // The largest sphere inside the shape's bounds: swept, it touches nothing the body would miss.
    btVector3 mn;
    btVector3 mx;
    rb->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 size = mx - mn;
    radius = 0.5f * std::min({size.x(), size.y(), size.z()});
  }
  // Bullet sweeps only a body that moves further than the threshold in a step; moving less,
  // it cannot jump past a collider it would not have touched.
  rb->setCcdSweptSphereRadius(radius);
  rb->setCcdMotionThreshold(radius);
}

void PhysicsWorldImpl::colliderDisabled(Collider& c, bool destroying) {
  if (PhysicsActor* a = c.actor_) {
    if (a->kind == ActorKind::Body) {
      removeChild(*a, c);
    } else {
      --colliderCount;
      c.actor_ = nullptr;
      destroyActor(a);
    }
  }
  dropPairs(c, destroying);
  c.serial_ = 0;
  c.physicsShape_.reset();
  if (destroying) {
    knownColliders.erase(&c);
    std::erase_if(pendingColliders, [&c](const Ref<Collider>& r) { return r.get() == &c; });
  }
}

void PhysicsWorldImpl::colliderReshaped(Collider& c) {
  if (!c.registered_) return;
  if (c.shape() == ColliderShape::Character && c.actor_ && resizeCharacter(static_cast<CharacterController&>(c))) {
    return;  // same shape, new size: the pairs carry on
  }
  PhysicsActor* a = c.actor_;
  if (a && a->kind != ActorKind::Body) {
    const btCollisionObject& o = *a->object;
    btVector3 mn;
    btVector3 mx;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), mn, mx);
    // A box or a sphere growing with its object's scale keeps its shape: nothing to allocate.
    if (resizeInPlace(c)) {
      reposeOwnActor(*a, c, mn, mx, false);
      return;
    }
  }
  std::unique_ptr<PhysicsShape> fresh = buildShape(c);
  if (!fresh) {
    colliderDisabled(c, false);  // invalid now: out of the simulation until fixed
    return;
  }
  if (!a) {
    c.physicsShape_ = std::move(fresh);
    attachCollider(c);
    return;
  }
  const std::unique_ptr<PhysicsShape> old = std::move(c.physicsShape_);  // freed once nothing holds it
  c.physicsShape_ = std::move(fresh);
  if (a->kind == ActorKind::Body) {
    rebuildBody(*a);  // the old shape stays alive until the compound no longer holds it
    return;
  }
  btCollisionObject& o = *a->object;
  btVector3 mn;
  btVector3 mx;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), mn, mx);
  o.setCollisionShape(c.physicsShape_->shape.get());
  reposeOwnActor(*a, c, mn, mx, true);
}

void PhysicsWorldImpl::reposeOwnActor(PhysicsActor& a, Collider& c, const btVector3& oldMin, const btVector3& oldMax,
                                      bool newShape) {
  btCollisionObject& o = *a.object;
  a.offset.setOrigin(toBt(c.physicsShape_->offset));
  o.setWorldTransform(objectPose(c.object()) * a.offset);
  o.setInterpolationWorldTransform(o.getWorldTransform());
  if (!a.inBroadphase()) return;  // joins with this shape
  if (newShape) {
    // Cached pair algorithms belong to the old shape type.
    dynamics->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(o.getBroadphaseHandle(), dispatcher.get());
  }
  dynamics->updateSingleAabb(&o);
  if (a.kind == ActorKind::Static) wakeBodiesIn(oldMin, oldMax);
}

void PhysicsWorldImpl::colliderMaterialChanged(Collider& c) {
  PhysicsActor* a = c.actor_;
  if (!a) return;
  if (a->kind != ActorKind::Body || (!a->children.empty() && a->children.front() == &c)) applyMaterial(*a, c.material_);
}

void PhysicsWorldImpl::bodyEnabled(RigidBody& b) {
  knownBodies.insert(&b);
  if (b.actor_) return;
  auto owned = std::make_unique<PhysicsActor>();
  PhysicsActor* a = owned.get();
  a->kind = ActorKind::Body;
  a->body = &b;
  a->sceneObject = &b.object();
  a->layer = clampLayer(b.object().layer());
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &emptyShape, btVector3(1, 1, 1));
  auto rb = std::make_unique<btRigidBody>(info);
  rb->setUserPointer(a);
  a->object = std::move(rb);
  b.actor_ = a;

  // Take over the colliders that now belong to this body, and the triggers riding on it.
  std::vector<Collider*> found;
  b.object().getComponentsInChildren<Collider>(found);
  for (Collider* c : found) {
    if (!c->registered_ || owningBody(*c) != &b) continue;
    if (c->isTrigger_ || c->shape() == ColliderShape::Character) {
      if (c->actor_ && c->actor_->kind == ActorKind::Trigger) {
        c->actor_->body = &b;
        c->actor_->mover = true;
        updateMover(*c->actor_);
        refilter(*c->actor_);
      }
      continue;
    }
    if (PhysicsActor* current = c->actor_) {
      if (current->kind == ActorKind::Body) {
        removeChild(*current, *c);
      } else {
        c->actor_ = nullptr;
        --colliderCount;
        destroyActor(current);
      }
    }
    if (!c->physicsShape_) continue;  // invalid shape, already reported
    c->actor_ = a;
    a->children.push_back(c);
    ++colliderCount;
  }
  rebuildBody(*a);
  a->rigid()->setLinearVelocity(b.isKinematic_ ? btVector3(0, 0, 0) : toBt(b.velocity_));
  a->rigid()->setAngularVelocity(b.isKinematic_ ? btVector3(0, 0, 0) : toBt(b.angularVelocity_));
  addActor(std::move(owned));
  restingChanged = true;
}

void PhysicsWorldImpl::bodyDisabled(RigidBody& b, bool destroying) {
  if (destroying) knownBodies.erase(&b);
  PhysicsActor* a = b.actor_;
  if (!a) return;
  btRigidBody* rb = a->rigid();
  b.velocity_ = toGlm(rb->getLinearVelocity());
  b.angularVelocity_ = toGlm(rb->getAngularVelocity());
  // Its colliders stay in their pairs and become static (or join a body above) at the next flush.
  for (Collider* c : a->children) {
    c->actor_ = nullptr;
    --colliderCount;
    pendingColliders.emplace_back(c);
  }
  a->children.clear();
  for (const std::unique_ptr<PhysicsActor>& other : actors) {
    if (other->kind == ActorKind::Trigger && other->body == &b) {
      other->body = nullptr;
      other->mover = false;
      updateMover(*other);
      pendingTriggerRefresh.emplace_back(other->collider);
    }
  }
  b.actor_ = nullptr;
  destroyActor(a);
  restingChanged = true;
}

void PhysicsWorldImpl::bodySettingsChanged(RigidBody& b) {
  if (PhysicsActor* a = b.actor_) configureBody(*a);
  restingChanged = true;
}

void PhysicsWorldImpl::bodyKinematicChanged(RigidBody& b) {
  PhysicsActor* a = b.actor_;
  if (!a) return;
  btRigidBody* rb = a->rigid();
  const bool inWorld = a->inBroadphase();
  removeFromWorld(*a);
  rebuildBody(*a);
  // A body let go by its animation starts from rest, as a kinematic one has no velocity of its own.
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  rb->activate(true);
  if (inWorld) addToWorld(*a);
  restingChanged = true;
}

void PhysicsWorldImpl::flushPending() {
  if (!pendingBodies.empty()) {
    for (std::size_t i = 0; i < pendingBodies.size(); ++i) {
      RigidBody* b = pendingBodies[i].get();
      if (b && b->actor_) rebuildBody(*b->actor_);
    }
    pendingBodies.clear();
  }
  if (!pendingTriggerRefresh.empty()) {
    for (std::size_t i = 0; i < pendingTriggerRefresh.size(); ++i) {
      Collider* c = pendingTriggerRefresh[i].get();
      if (!c || !c->actor_ || c->actor_->kind != ActorKind::Trigger) continue;
      PhysicsActor& a = *c->actor_;
      a.body = owningBody(*c);
      a.mover = a.body != nullptr || c->object().getComponentInParent<CharacterController>() != nullptr;
      updateMover(a);
      refilter(a);
    }
    pendingTriggerRefresh.clear();
  }
  if (!pendingColliders.empty()) {
    // Attaching may queue more (a body rebuilt); loop by index.
    for (std::size_t i = 0; i < pendingColliders.size(); ++i) {
      Collider* c = pendingColliders[i].get();
      if (c && c->registered_ && !c->actor_) attachCollider(*c);
    }
    pendingColliders.clear();
  }
  insertPending();
}

// ---------------------------------------------------------------- the step

void PhysicsWorldImpl::stepPhysics(float seconds) {
  flushPending();
  syncFromTransforms(seconds);
  // One fixed step, no substeps: the engine keeps the accumulator.
  dynamics->stepSimulation(seconds, 0, seconds);
  keepBroadphaseBalanced();  // leaves that stood still moved to the other tree during the step
  writeBackPoses();
  gatherContacts();
  lastStep = seconds;
}

void PhysicsWorldImpl::reportBadPose(PhysicsActor& a, std::uint32_t stamp, const char* outcome) {
  if (a.badPoseStamp == stamp) return;
  a.badPoseStamp = stamp;
  const Component& owner =
      a.kind == ActorKind::Body ? static_cast<const Component&>(*a.body) : static_cast<const Component&>(*a.collider);
  Log::error("{}: the transform holds a position or rotation that is not a finite number; {}", describe(owner),
             outcome);
}

void PhysicsWorldImpl::syncFromTransforms(float dt) {
  syncMovedStill();
  for (PhysicsActor* a : restless) keepInMovingTree(*a);
  for (std::size_t i = 0; i < movers.size(); ++i) syncMover(*movers[i], dt);
  reshapeQueued();
}

void PhysicsWorldImpl::syncMovedStill() {
  WorldInternals::poseJournal(world).take(movedObjects);
  for (SceneObject* moved : movedObjects) {
    walk.clear();
    walk.push_back(&moved->transform());
    while (!walk.empty()) {
      Transform* t = walk.back();
      walk.pop_back();
      for (Transform* child : t->children()) walk.push_back(child);
      if (!t->watched()) continue;
      for (const auto& component : t->object().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (c && c->actor_ && c->actor_->kind != ActorKind::Body && c->actor_->moverIndex < 0) syncCollider(*c->actor_);
      }
    }
  }
}

void PhysicsWorldImpl::syncLayer(PhysicsActor& a) {
  if (const int layer = clampLayer(a.sceneObject->layer()); layer != a.layer) {
    a.layer = layer;
    refilter(a);
  }
}

void PhysicsWorldImpl::syncCollider(PhysicsActor& a) {
  syncLayer(a);
  SceneObject& o = *a.sceneObject;
  const Transform& t = o.transform();
  const std::uint32_t stamp = poseStampOf(t);
  if (stamp == a.poseStamp) return;
  const WorldPose pose = worldPoseOf(o);
  if (!pose.finite()) {
    reportBadPose(a, stamp, "the collider stays where it was");
    return;
  }
  a.poseStamp = stamp;
  if (t.lossyScale() != a.collider->physicsShape_->scale) {
    reshapeQueue.emplace_back(a.collider);  // after the sync: it may remove this actor
    return;
  }
  btCollisionObject& obj = *a.object;
  btVector3 mn;
  btVector3 mx;
  obj.getCollisionShape()->getAabb(obj.getWorldTransform(), mn, mx);
  obj.setWorldTransform(pose.bt() * a.offset);
  obj.setInterpolationWorldTransform(obj.getWorldTransform());
  if (!a.inBroadphase()) return;
  dynamics->updateSingleAabb(&obj);
  if (a.moverIndex < 0 && a.restlessIndex < 0) {
    a.restlessIndex = static_cast<int>(restless.size());
    restless.push_back(&a);  // it may well stop and start again
  }
  if (a.kind == ActorKind::Static) {
    // Bodies asleep where it was or where it is now must notice.
    btVector3 mn2;
    btVector3 mx2;
    obj.getCollisionShape()->getAabb(obj.getWorldTransform(), mn2, mx2);
    mn.setMin(mn2);
    mx.setMax(mx2);
    wakeBodiesIn(mn, mx);
  }
}

void PhysicsWorldImpl::syncMover(PhysicsActor& a, float dt) {
  if (a.kind != ActorKind::Body) {
    syncCollider(a);  // a character, or a trigger riding on a body or a character
    return;
  }
  syncLayer(a);
  SceneObject& o = *a.sceneObject;
  Transform& t = o.transform();
  const std::uint32_t stamp = poseStampOf(t);
  const bool moved = stamp != a.poseStamp;
  RigidBody& b = *a.body;
  btRigidBody* rb = a.rigid();
  if (moved) {
    const WorldPose pose = worldPoseOf(o);
    if (!pose.finite()) {
      reportBadPose(a, stamp, "it is put back to the body's pose");
      t.setPosition(a.lastGoodPosition);
      t.setRotation(a.lastGoodRotation);
      a.poseStamp = poseStampOf(t);
    } else {
      a.poseStamp = stamp;
      const btTransform target = a.hasOffset ? pose.bt() * a.offset : pose.bt();
      if (a.dynamic) {
        rb->setCenterOfMassTransform(target);  // a teleport: the velocity stays
        rb->activate(true);
      } else {
        const btTransform& from = rb->getWorldTransform();
        if ((target.getOrigin() - from.getOrigin()).length2() > kKinematicTeleportDistance * kKinematicTeleportDistance) {
          rb->setCenterOfMassTransform(target);
        } else {
          // Bullet derives the kinematic velocity from this move, so the contacts carry.
          rb->setWorldTransform(target);
        }
      }
      a.lastGoodPosition = pose.position;
      a.lastGoodRotation = pose.rotation;
    }
  }
  if (!a.dynamic) return;  // Bullet works out a kinematic body's velocity in the step

  if (a.hasPending) rb->activate(true);
  a.wasActive = rb->isActive();
  if (!a.wasActive) {
    a.stepVelocity = glm::vec3(0.0f);
    a.stepAngularVelocity = glm::vec3(0.0f);
    return;
  }
  glm::vec3 v = toGlm(rb->getLinearVelocity()) + a.pendingVelocityChange +
                (a.pendingAcceleration + (b.useGravity_ ? gravity : glm::vec3(0.0f))) * dt;
  v *= std::max(0.0f, 1.0f - b.drag_ * dt);
  glm::vec3 w(0.0f);
  if (!b.freezeRotation_) {
    w = toGlm(rb->getAngularVelocity()) + a.pendingAngularChange + a.pendingAngularAcceleration * dt;
    w *= std::max(0.0f, 1.0f - b.angularDrag_ * dt);
    const float speed = glm::length(w);
    if (speed > b.maxAngularVelocity_ && speed > 0.0f) w *= std::max(0.0f, b.maxAngularVelocity_) / speed;
  }
  rb->setLinearVelocity(toBt(v));
  rb->setAngularVelocity(toBt(w));
  a.pendingAcceleration = a.pendingVelocityChange = glm::vec3(0.0f);
  a.pendingAngularAcceleration = a.pendingAngularChange = glm::vec3(0.0f);
  a.hasPending = false;
  a.stepVelocity = v;
  a.stepAngularVelocity = w;
  a.stepCentre = toGlm(rb->getCenterOfMassPosition());
}

void PhysicsWorldImpl::writeBackPoses() {
  for (PhysicsActor* ap : movers) {
    PhysicsActor& a = *ap;
    if (a.kind != ActorKind::Body || !a.dynamic) continue;
    btRigidBody* rb = a.rigid();
    const bool awake = rb->isActive();
    if (awake && !a.awakeAfterStep) restingChanged = true;  // its resting pairs are compared again
    a.awakeAfterStep = awake;
    if (!awake) keepInMovingTree(a);
    if (!a.wasActive && !awake) continue;  // asleep all step: nothing moved
    const btTransform pose = a.hasOffset ? rb->getWorldTransform() * a.offset.inverse() : rb->getWorldTransform();
    const glm::vec3 p = toGlm(pose.getOrigin());
    const glm::quat q = toGlm(pose.getRotation());
    if (!isFinite(p) || !isFinite(q) || !isFinite(toGlm(rb->getLinearVelocity()))) {
      Log::error("{}: the simulation produced a pose that is not a finite number; the body is put back at rest",
                 describe(*a.body));
      const btTransform good(toBt(a.lastGoodRotation), toBt(a.lastGoodPosition));
      rb->setCenterOfMassTransform(good * a.offset);
      rb->setLinearVelocity(btVector3(0, 0, 0));
      rb->setAngularVelocity(btVector3(0, 0, 0));
      continue;
    }
    Transform& t = a.sceneObject->transform();
    t.setPosition(p);
    t.setRotation(q);
    a.poseStamp = poseStampOf(t);
    a.lastGoodPosition = p;
    a.lastGoodRotation = q;
  }
}

}  // namespace zq
