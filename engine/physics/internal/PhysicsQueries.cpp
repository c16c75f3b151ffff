// Ray, sweep and contact queries. They filter candidates by layer, trigger flag and an object
// to ignore, and keep their scratch space in the world so they do not allocate.
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {
namespace {

// Follows a broadphase proxy back to the actor behind it. The result can be null, so both
// needsCollision overrides test it before they filter.
const PhysicsActor* proxyActor(const btBroadphaseProxy* proxy) {
  return PhysicsWorldImpl::actorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Finds the nearest hit whose actor passes the filter. Filtering happens in needsCollision, before
// the shape itself is tested, so a rejected actor cannot hide an accepted one behind it.
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const btVector3& from, const btVector3& to, const PhysicsWorldImpl& impl,
              const PhysicsWorldImpl::QueryFilter& filter)
      : ClosestRayResultCallback(from, to), impl_(impl), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsActor* a = proxyActor(proxy);
    return a && impl_.filterAccepts(*a, filter_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Compound shapes name the child in the triangle index; meshes name the triangle.
    index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int index = -1;

 private:
  const PhysicsWorldImpl& impl_;
  const PhysicsWorldImpl::QueryFilter& filter_;
};

// Nearest-hit callback for a moving convex shape. Where addSingleResult returns
// m_closestHitFraction unchanged, the hit is ignored and the sweep goes on looking up to the same
// limit.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  // Only the two origins give the direction, so rotation along the sweep plays no part. If both
  // origins are equal the direction is zero, each dot product is 0 and no hit is taken.
  SweepCallback(const btVector3& from, const btVector3& to, const PhysicsWorldImpl& impl,
                const PhysicsWorldImpl::QueryFilter& filter, bool skipStartOverlap)
      : ClosestConvexResultCallback(from, to),
        impl_(impl),
        filter_(filter),
        direction_(to - from),
        skipStartOverlap_(skipStartOverlap) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsActor* a = proxyActor(proxy);
    return a && impl_.filterAccepts(*a, filter_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Fraction 0 means the shapes already touch at the start. Dropping such a hit lets a surface
    // further along be found.
    if (skipStartOverlap_ && r.m_hitFraction <= 0.0f) return m_closestHitFraction;
    // The direction is in world space, so a local normal is rotated first. Moving (0, -1, 0) onto
    // a floor with normal (0, 1, 0) gives -1 and counts; moving up from it gives 1 and is ignored.
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A surface the shape moves away from does not stop it.
    if (normal.dot(direction_) >= 0.0f) return m_closestHitFraction;
    // Stored only after the two early returns, so an ignored hit cannot overwrite the index of the
    // one that was kept.
    index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int index = -1;

 private:
  const PhysicsWorldImpl& impl_;
  const PhysicsWorldImpl::QueryFilter& filter_;
  btVector3 direction_;
  bool skipStartOverlap_;
};

// Receives the contact points of one query shape against one candidate.
class PointCollector : public btManifoldResult {
 public:
  PointCollector(const btCollisionObjectWrapper* query, const btCollisionObjectWrapper* other,
                 const PhysicsWorldImpl& impl, const PhysicsActor& actor, float threshold,
                 std::vector<PhysicsWorldImpl::Penetration>& out)
      : btManifoldResult(query, other),
        impl_(impl),
        actor_(actor),
        threshold_(threshold),
        out_(out),
        query_(query->getCollisionObject()) {
    // Lets Bullet's algorithms report shapes that are still apart by up to this distance, not just
    // touching ones.
    m_closestPointDistanceThreshold = threshold;
  }
  // Does not call the base version: points go to the output list instead of into a contact
  // manifold.
  void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld, btScalar depth) override {
    // The depth is a signed distance, negative when the shapes overlap. With a threshold of 0.02,
    // -0.1 and 0.01 are kept and 0.05 is dropped.
    if (depth > threshold_) return;
    // The normal is on the manifold's second body, pointing at its first.
    const bool queryFirst = !m_manifoldPtr || m_manifoldPtr->getBody0() == query_;
    // The child indices follow the result's own body order, which is looked up separately from the
    // manifold's order used for the normal.
    const bool otherIsBody1 = m_body1Wrap->getCollisionObject() != query_;
    const int otherIndex = otherIsBody1 ? m_index1 : m_index0;
    PhysicsWorldImpl::Penetration p;
    p.actor = &actor_;
    p.collider = impl_.colliderOf(actor_, otherIndex);
    // Flipped where needed so the normal points from the candidate towards the query shape,
    // whichever order Bullet used.
    p.normal = toGlm(queryFirst ? normalOnBInWorld : -normalOnBInWorld);
    p.distance = depth;
    p.point = toGlm(pointInWorld);
    if (p.collider) out_.push_back(p);
  }

 private:
  const PhysicsWorldImpl& impl_;
  const PhysicsActor& actor_;
  float threshold_;
  std::vector<PhysicsWorldImpl::Penetration>& out_;
  const btCollisionObject* query_;
};

// Collects the object of each leaf whose bounds overlap the query box. Nothing is filtered here;
// the callers do that.
struct LeafCollector : btDbvt::ICollide {
  explicit LeafCollector(std::vector<const btCollisionObject*>& out) : out_(out) {}
  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    out_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  std::vector<const btCollisionObject*>& out_;
};

}  // namespace

bool PhysicsWorldImpl::filterAccepts(const PhysicsActor& a, const QueryFilter& filter) const {
  if (a.object.get() == filter.ignore) return false;
  // The object's layer as it is now: it may have changed since the last step.
  const int layer = a.sceneObject->layer();
  // The range test must come before the shift, because shifting by a negative amount is undefined.
  // A mask of 10 (8 + 2) accepts layers 1 and 3.
  if (layer < 0 || layer >= kLayerCount || !(filter.mask & (1u << layer))) return false;
  if (a.kind == ActorKind::Trigger && !filter.triggers) return false;
  // Such a body holds only the placeholder shape and has no collider to report.
  if (a.kind == ActorKind::Body && a.children.empty()) return false;
  return true;
}

// Turns a raw Bullet hit into a SweepHit. On false some fields may already be written, so the
// caller must not read the hit.
bool PhysicsWorldImpl::fillHit(const btCollisionObject* object, int index, float fraction, const btVector3& point,
                               const btVector3& normal, SweepHit& hit) const {
  const PhysicsActor* a = actorOf(object);
  if (!a) return false;
  hit.actor = a;
  hit.collider = colliderOf(*a, index);
  hit.fraction = fraction;
  hit.point = toGlm(point);
  hit.normal = glm::normalize(toGlm(normal));
  // For a Body actor the index may name a compound child, so no triangle is given. The kind test
  // also has to come first, since a Body actor is owned through its body, not its collider.
  hit.triangleIndex = a->kind != ActorKind::Body && a->collider->shape() == ColliderShape::Mesh ? index : -1;
  return hit.collider != nullptr;
}

bool PhysicsWorldImpl::rayTest(const glm::vec3& from, const glm::vec3& to, const QueryFilter& filter, SweepHit& hit) {
  const btVector3 bf = toBt(from);
  const btVector3 bt = toBt(to);
  RayCallback cb(bf, bt, *this, filter);
  dynamics->rayTest(bf, bt, cb);
  return cb.hasHit() &&
         fillHit(cb.m_collisionObject, cb.index, cb.m_closestHitFraction, cb.m_hitPointWorld, cb.m_hitNormalWorld, hit);
}

bool PhysicsWorldImpl::sweepTest(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                 const QueryFilter& filter, bool skipStartOverlap, SweepHit& hit) {
  SweepCallback cb(from.getOrigin(), to.getOrigin(), *this, filter, skipStartOverlap);
  dynamics->convexSweepTest(&shape, from, to, cb, 0.0f);
  return cb.hasHit() && fillHit(cb.m_hitCollisionObject, cb.index, cb.m_closestHitFraction, cb.m_hitPointWorld,
                                cb.m_hitNormalWorld, hit);
}

// Overwrites the shared queryCandidates list. A caller looping over that list must not start
// another aabbQuery, directly or through wakeBodiesIn, until it is done.
void PhysicsWorldImpl::aabbQuery(const btVector3& aabbMin, const btVector3& aabbMax) {
  queryCandidates.clear();
  LeafCollector collector(queryCandidates);
  const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
  for (btDbvt& set : broadphase->m_sets) {
    if (set.m_root) set.collideTVNoStackAlloc(set.m_root, bounds, queryStack, collector);
  }
}

void PhysicsWorldImpl::contactTest(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                                   float threshold, std::vector<Penetration>& out) {
  out.clear();
  queryObject.setCollisionShape(&shape);
  queryObject.setWorldTransform(pose);
  btVector3 mn;
  btVector3 mx;
  shape.getAabb(pose, mn, mx);
  // Grows the box so that shapes within the threshold become candidates. A negative threshold
  // grows nothing: -0.05 keeps a depth of -0.1 and drops -0.01.
  const btVector3 grow(std::max(0.0f, threshold), std::max(0.0f, threshold), std::max(0.0f, threshold));
  aabbQuery(mn - grow, mx + grow);
  for (const btCollisionObject* o : queryCandidates) {
    const PhysicsActor* a = actorOf(o);
    if (!a || !filterAccepts(*a, filter)) continue;
    btCollisionObjectWrapper query(nullptr, &shape, &queryObject, pose, -1, -1);
    btCollisionObjectWrapper other(nullptr, o->getCollisionShape(), o, o->getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher->findAlgorithm(&query, &other, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm) continue;
    PointCollector result(&query, &other, *this, *a, threshold, out);
    algorithm->processCollision(&query, &other, dynamics->getDispatchInfo(), &result);
    // The algorithm lives in memory owned by the dispatcher, so its destructor is run by hand
    // before that memory is handed back.
    algorithm->~btCollisionAlgorithm();
    dispatcher->freeCollisionAlgorithm(algorithm);
  }
}

// Wakes by overlapping bounds alone, without testing shapes. When something is moved or removed,
// the caller passes the bounds it had before, so bodies that rested on it notice.
void PhysicsWorldImpl::wakeBodiesIn(const btVector3& aabbMin, const btVector3& aabbMax) {
  aabbQuery(aabbMin, aabbMax);
  for (const btCollisionObject* o : queryCandidates) {
    const PhysicsActor* a = actorOf(o);
    // Bodies already awake are skipped, because activate would restart their sleep timer.
    if (a && a->kind == ActorKind::Body && a->dynamic && !o->isActive()) a->rigid()->activate(true);
  }
}

}  // namespace zq
