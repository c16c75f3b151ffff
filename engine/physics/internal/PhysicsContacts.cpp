// Contact events: after each step the touching pairs are read from Bullet's contact manifolds
// (so every overlap is confirmed by the narrow phase), sorted by collider serials and compared
// with the last step's pairs to give enter, stay and exit. Pairs whose bodies all sleep are
// set aside as they are, neither read nor compared, until one of their bodies wakes.
//
// Delivery comes later, outside Bullet. Who receives what is decided for the whole dispatch
// before the first callback, so both sides of a pair act whatever the first one does: a side
// destroyed by an earlier callback is skipped, one only deactivated still gets its event.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {
namespace {

// Solid shapes closer than this touch (m): resting contacts hover around zero separation.
constexpr float kContactDistance = 0.01f;
// A trigger reports only real overlap.
constexpr float kTriggerDistance = 0.0f;

ContactPair* findInRange(std::vector<ContactPair>& v, std::size_t from, std::uint64_t key) {
  for (std::size_t i = from; i < v.size(); ++i) {
    if (v[i].key == key) return &v[i];
  }
  return nullptr;
}

RigidBody* bodyOf(const Collider& c) {
  if (c.inSimulation()) return c.attachedRigidbody();
  return c.object().getComponentInParent<RigidBody>();  // out of the simulation (an exit)
}

}  // namespace

void PhysicsWorldImpl::gatherContacts() {
  if (restingChanged) wakeRestingPairs();
  gathered.clear();
  const int manifolds = dispatcher->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const PhysicsActor* a = actorOf(manifold->getBody0());
    const PhysicsActor* b = actorOf(manifold->getBody1());
    if (!a || !b) continue;
    const bool trigger = a->kind == ActorKind::Trigger || b->kind == ActorKind::Trigger;
    if (!trigger) {
      // The character reports its touches through its moves; kinematic and static shapes
      // resting together report nothing.
      if (a->kind == ActorKind::Character || b->kind == ActorKind::Character) continue;
      if (!a->dynamic && !b->dynamic) continue;
    }
    // Nothing simulated awake on either side: the pair keeps what it had (see `resting`).
    if (!trigger && !a->awakeBody() && !b->awakeBody()) continue;
    const float limit = trigger ? kTriggerDistance : kContactDistance;
    const std::size_t firstOfManifold = gathered.size();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > limit) continue;
      Collider* ca = colliderOf(*a, pt.m_index0);
      Collider* cb = colliderOf(*b, pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      const bool swap = ca->serial_ > cb->serial_;
      Collider* first = swap ? cb : ca;
      Collider* second = swap ? ca : cb;
      const std::uint64_t key = (static_cast<std::uint64_t>(first->serial_) << 32) | second->serial_;
      const glm::vec3 point = toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      ContactPair* pair = findInRange(gathered, firstOfManifold, key);
      if (!pair) {
        ContactPair& fresh = gathered.emplace_back();
        fresh.key = key;
        fresh.first = first;
        fresh.second = second;
        fresh.trigger = trigger;
        const PhysicsActor& fa = swap ? *b : *a;
        const PhysicsActor& sa = swap ? *a : *b;
        fresh.relativeVelocity = sa.contactVelocityAt(point) - fa.contactVelocityAt(point);
        pair = &fresh;
      }
      if (pair->contactCount < Collision::kMaxContacts) {
        // Bullet's normal points from body 1 to body 0; ours point towards `first`.
        const glm::vec3 n = toGlm(pt.m_normalWorldOnB);
        pair->contacts[static_cast<std::size_t>(pair->contactCount++)] =
            ContactPoint{point, swap ? -n : n, pt.getDistance()};
      }
    }
  }

  // Sort small keys rather than the pairs; the index breaks ties so merging keeps manifold order.
  order.clear();
  for (std::size_t i = 0; i < gathered.size(); ++i) order.push_back({gathered[i].key, static_cast<std::uint32_t>(i)});
  std::sort(order.begin(), order.end(),
            [](const SortKey& x, const SortKey& y) { return x.key < y.key || (x.key == y.key && x.index < y.index); });
  // Compound bodies and meshes can give one collider pair several manifolds: merge them.
  sorted.clear();
  for (const SortKey& o : order) {
    const ContactPair& p = gathered[o.index];
    if (!sorted.empty() && sorted.back().key == p.key) {
      ContactPair& kept = sorted.back();
      for (int k = 0; k < p.contactCount && kept.contactCount < Collision::kMaxContacts; ++k) {
        kept.contacts[static_cast<std::size_t>(kept.contactCount++)] = p.contacts[static_cast<std::size_t>(k)];
      }
    } else {
      sorted.push_back(p);
    }
  }

  // Compare with the last step: both sorted by key.
  exits.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < pairs.size() || j < sorted.size()) {
    if (i < pairs.size() && !pairs[i].alive()) {
      ++i;
      continue;
    }
    if (j == sorted.size() || (i < pairs.size() && pairs[i].key < sorted[j].key)) {
      if (pairAsleep(pairs[i])) {
        resting.push_back(pairs[i]);
      } else if (pairs[i].entered) {
        ContactPair& e = exits.emplace_back(pairs[i]);
        e.event = ContactPair::Event::Exit;
        e.contactCount = 0;
      }
      ++i;
    } else if (i == pairs.size() || sorted[j].key < pairs[i].key) {
      sorted[j].event = ContactPair::Event::Enter;
      ++j;
    } else {
      sorted[j].entered = pairs[i].entered;
      sorted[j].event = pairs[i].entered ? ContactPair::Event::Stay : ContactPair::Event::Enter;
      ++i;
      ++j;
    }
  }
  pairs.swap(sorted);
}

bool PhysicsWorldImpl::pairAsleep(const ContactPair& p) const {
  if (!p.alive() || p.trigger) return false;
  const PhysicsActor* a = p.first->actor_;
  const PhysicsActor* b = p.second->actor_;
  if (!a || !b || a->awakeBody() || b->awakeBody()) return false;
  return a->dynamic || b->dynamic;
}

void PhysicsWorldImpl::wakeRestingPairs() {
  restingChanged = false;
  bool moved = false;
  for (std::size_t k = 0; k < resting.size();) {
    if (pairAsleep(resting[k])) {
      ++k;
      continue;
    }
    // Compared again from this step on: a stay if it still touches, else an exit.
    if (resting[k].alive()) {
      pairs.push_back(resting[k]);
      moved = true;
    }
    resting[k] = resting.back();
    resting.pop_back();
  }
  if (moved) {
    std::sort(pairs.begin(), pairs.end(), [](const ContactPair& x, const ContactPair& y) { return x.key < y.key; });
  }
}

void PhysicsWorldImpl::dropPairs(Collider& c, bool destroying) {
  for (std::vector<ContactPair>* list : {&pairs, &resting}) {
    for (ContactPair& p : *list) {
      if (!p.alive() || (p.first != &c && p.second != &c)) continue;
      if (!destroying && p.entered) {
        ContactPair& e = pendingExits.emplace_back(p);
        e.event = ContactPair::Event::Exit;
        e.contactCount = 0;
      }
      p.first = p.second = nullptr;
    }
  }
  if (!destroying) return;
  // A destroyed collider cannot be handed to anyone: its undelivered exits go too.
  for (std::vector<ContactPair>* list : {&exits, &pendingExits, &exitsNow}) {
    for (ContactPair& p : *list) {
      if (p.first == &c || p.second == &c) p.first = p.second = nullptr;
    }
  }
}

namespace {

// Destroyed, or under an object that is, by the end of this frame.
bool goingAway(const SceneObject& o) {
  for (const SceneObject* s = &o; s; s = s->parent()) {
    if (s->destroyRequested()) return true;
  }
  return false;
}

}  // namespace

void PhysicsWorldImpl::dispatchContacts() {
  // First decide everything: exits of colliders that left since the last delivery, then those
  // of the step, then the enters and stays in key order.
  exitsNow.swap(pendingExits);  // callbacks may add more; they go out next time
  dueEvents.clear();
  deliveries.clear();
  for (const ContactPair& p : exitsNow) planDelivery(p);
  for (const ContactPair& p : exits) planDelivery(p);
  for (ContactPair& p : pairs) {
    if (!p.alive()) continue;
    if (p.event == ContactPair::Event::Enter) p.entered = true;
    planDelivery(p);
  }

  // Then deliver. The lists above keep their places meanwhile: callbacks only clear pairs.
  std::uint32_t filled = UINT32_MAX;  // the event and side scratchCollision holds
  for (const Delivery& d : deliveries) {
    const DueEvent& e = dueEvents[d.event];
    Collider* self = (d.toSecond ? e.second : e.first).get();
    Collider* other = (d.toSecond ? e.first : e.second).get();
    Component* c = d.receiver.get();
    if (!self || !other || !c || goingAway(self->object()) || goingAway(c->object())) continue;
    if (e.pair->trigger) {
      switch (e.event) {
        case ContactPair::Event::Enter: c->onTriggerEnter(*other); break;
        case ContactPair::Event::Stay: c->onTriggerStay(*other); break;
        case ContactPair::Event::Exit: c->onTriggerExit(*other); break;
      }
      continue;
    }
    if (const std::uint32_t side = d.event * 2 + (d.toSecond ? 1 : 0); side != filled) {
      fillCollision(*e.pair, *self, *other, d.toSecond);
      filled = side;
    }
    switch (e.event) {
      case ContactPair::Event::Enter: c->onCollisionEnter(scratchCollision); break;
      case ContactPair::Event::Stay: c->onCollisionStay(scratchCollision); break;
      case ContactPair::Event::Exit: c->onCollisionExit(scratchCollision); break;
    }
  }
  exitsNow.clear();
  exits.clear();
  dueEvents.clear();
  deliveries.clear();
}

void PhysicsWorldImpl::planDelivery(const ContactPair& p) {
  if (!p.alive()) return;
  const auto event = static_cast<std::uint32_t>(dueEvents.size());
  const std::size_t before = deliveries.size();
  planSide(event, p, *p.first, false);
  planSide(event, p, *p.second, true);
  if (deliveries.size() > before) dueEvents.push_back({&p, p.first, p.second, p.event});
}

void PhysicsWorldImpl::planSide(std::uint32_t event, const ContactPair& p, Collider& self, bool toSecond) {
  // Every component of the collider's object, and of its body's object when that differs;
  // a stay only to those that listen for it.
  const Hook stay = p.trigger ? kHookTriggerStay : kHookCollisionStay;
  const bool staying = p.event == ContactPair::Event::Stay;
  auto add = [&](const SceneObject& o) {
    if (staying && !(o.componentHooks() & stay)) return;
    for (const auto& c : o.components()) {
      if ((staying && !c->overrides(stay)) || !c->isActiveAndEnabled()) continue;
      deliveries.push_back({event, toSecond, c.get()});
    }
  };
  add(self.object());
  RigidBody* body = bodyOf(self);
  if (body && &body->object() != &self.object()) add(body->object());
}

void PhysicsWorldImpl::fillCollision(const ContactPair& p, Collider& self, Collider& other, bool selfIsSecond) {
  // One collision record, reused: filling it costs less than building one per callback.
  Collision& collision = scratchCollision;
  collision.otherObject = &other.object();
  collision.otherCollider = &other;
  collision.otherBody = bodyOf(other);
  collision.thisCollider = &self;
  collision.relativeVelocity = selfIsSecond ? -p.relativeVelocity : p.relativeVelocity;
  collision.contactCount = p.contactCount;
  for (int k = 0; k < p.contactCount; ++k) {
    ContactPoint& cp = collision.contacts[static_cast<std::size_t>(k)];
    cp = p.contacts[static_cast<std::size_t>(k)];
    if (selfIsSecond) cp.normal = -cp.normal;
  }
}

}  // namespace zq
