// Trigger pairs only need to know whether two shapes overlap, not how deep or where: Bullet's
// general convex test runs EPA for every deep overlap, which is most of a trigger's life. For
// a trigger against a convex shape this dispatcher hands out an overlap-only test (GJK distance,
// no EPA) that keeps one contact point in the pair's manifold while the shapes overlap.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <new>

#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {
namespace {

bool isTrigger(const btCollisionObject* o) {
  const PhysicsActor* a = PhysicsWorldImpl::actorOf(o);
  return a && a->kind == ActorKind::Trigger;
}

// The wrapper holds the object's own shape (not a compound's child) and it is convex.
bool plainConvex(const btCollisionObjectWrapper* w) {
  return w->getCollisionShape() == w->getCollisionObject()->getCollisionShape() && w->getCollisionShape()->isConvex();
}

class TriggerOverlapAlgorithm : public btCollisionAlgorithm {
 public:
  TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObject* a,
                          const btCollisionObject* b)
      : btCollisionAlgorithm(ci), manifold_(m_dispatcher->getNewManifold(a, b)) {}
  ~TriggerOverlapAlgorithm() override { m_dispatcher->releaseManifold(manifold_); }

  void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    manifold_->clearManifold();
    const auto* s0 = static_cast<const btConvexShape*>(w0->getCollisionShape());
    const auto* s1 = static_cast<const btConvexShape*>(w1->getCollisionShape());
    const btTransform& t0 = w0->getWorldTransform();
    const btTransform& t1 = w1->getWorldTransform();
    btGjkEpaSolver2::sResults r;
    // Distance between the shapes' cores; the margins lie around them.
    const btScalar margins = s0->getMargin() + s1->getMargin();
    btVector3 normal(0, 1, 0);
    btVector3 onB = t1.getOrigin();
    btScalar depth = -1e-3f;  // cores intersect: overlapping, by an amount not worked out
    if (btGjkEpaSolver2::Distance(s0, t0, s1, t1, t1.getOrigin() - t0.getOrigin(), r)) {
      if (r.distance >= margins) return;
      depth = std::min(r.distance - margins, btScalar(-1e-4f));
      if (r.distance > 1e-6f) normal = -r.normal;  // from body 1 towards body 0
      onB = r.witnesses[1] + normal * s1->getMargin();
    }
    result->setPersistentManifold(manifold_);
    result->addContactPoint(normal, onB, depth);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& out) override { out.push_back(manifold_); }

 private:
  btPersistentManifold* manifold_;
};

class TriggerDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  // Triggers sleep like static shapes (Bullet then leaves their bounds alone) yet still see
  // bodies asleep inside them.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (isTrigger(a) || isTrigger(b)) return a->checkCollideWith(b) && b->checkCollideWith(a);
    return btCollisionDispatcher::needsCollision(a, b);
  }

  btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                                      btPersistentManifold* sharedManifold, ebtDispatcherQueryType queryType) override {
    if (queryType == BT_CONTACT_POINT_ALGORITHMS && !sharedManifold &&
        (isTrigger(w0->getCollisionObject()) || isTrigger(w1->getCollisionObject())) && plainConvex(w0) &&
        plainConvex(w1)) {
      btCollisionAlgorithmConstructionInfo ci;
      ci.m_dispatcher1 = this;
      // Bullet's algorithm pool: the dispatcher destroys and frees what it hands out.
      void* memory = allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
      return new (memory) TriggerOverlapAlgorithm(ci, w0->getCollisionObject(), w1->getCollisionObject());
    }
    return btCollisionDispatcher::findAlgorithm(w0, w1, sharedManifold, queryType);
  }
};

}  // namespace

std::unique_ptr<btCollisionDispatcher> makeDispatcher(btCollisionConfiguration* configuration) {
  return std::make_unique<TriggerDispatcher>(configuration);
}

}  // namespace zq
