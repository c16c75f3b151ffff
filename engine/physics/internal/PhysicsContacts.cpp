// Contact events: after each step the touching pairs are read from Bullet's contact manifolds
// (so every overlap is confirmed by the narrow phase), sorted by collider serials and compared
// with the last step's pairs to give enter, stay and exit. Delivery comes later, outside
// Bullet; callbacks may deactivate or destroy anything, since each pair is checked again
// before every call.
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
    const float limit = trigger ? kTriggerDistance : kContactDistance;
    const bool resting = !trigger && !(a->dynamic && manifold->getBody0()->isActive()) &&
                         !(b->dynamic && manifold->getBody1()->isActive());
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
        fresh.resting = resting;
        const PhysicsActor& fa = swap ? *b : *a;
        const PhysicsActor& sa = swap ? *a : *b;
        fresh.relativeVelocity = sa.velocityAt(point) - fa.velocityAt(point);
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
      if (pairs[i].entered) {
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

void PhysicsWorldImpl::dropPairs(Collider& c, bool destroying) {
  for (ContactPair& p : pairs) {
    if (!p.alive() || (p.first != &c && p.second != &c)) continue;
    if (!destroying && p.entered) {
      ContactPair& e = pendingExits.emplace_back(p);
      e.event = ContactPair::Event::Exit;
      e.contactCount = 0;
    }
    p.first = p.second = nullptr;
  }
  if (!destroying) return;
  // A destroyed collider cannot be handed to anyone: its undelivered exits go too.
  for (std::vector<ContactPair>* list : {&exits, &pendingExits, &exitsNow}) {
    for (ContactPair& p : *list) {
      if (p.first == &c || p.second == &c) p.first = p.second = nullptr;
    }
  }
}

void PhysicsWorldImpl::dispatchContacts() {
  dispatching = true;
  // Exits of colliders that left since the last delivery, then those of the step, then the
  // enters and stays in key order.
  exitsNow.swap(pendingExits);
  for (std::size_t k = 0; k < exitsNow.size(); ++k) deliver(exitsNow[k]);
  exitsNow.clear();
  for (std::size_t k = 0; k < exits.size(); ++k) deliver(exits[k]);
  exits.clear();
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    ContactPair& p = pairs[k];
    if (!p.alive()) continue;
    if (p.event == ContactPair::Event::Enter) p.entered = true;
    // Like enter and exit, a stay of a sleeping pile is news to nobody: it is kept, not sent.
    if (p.event == ContactPair::Event::Stay && p.resting) continue;
    deliver(p);
  }
  dispatching = false;
}

void PhysicsWorldImpl::deliver(ContactPair& p) {
  if (!p.alive()) return;
  deliverSide(p, *p.first, *p.second, false);
  if (!p.alive()) return;
  deliverSide(p, *p.second, *p.first, true);
}

void PhysicsWorldImpl::deliverSide(ContactPair& p, Collider& self, Collider& other, bool selfIsSecond) {
  // Every component of the collider's object, and of its body's object when that differs.
  receivers.clear();
  for (const auto& c : self.object().components()) receivers.emplace_back(c.get());
  RigidBody* body = bodyOf(self);
  if (body && &body->object() != &self.object()) {
    for (const auto& c : body->object().components()) receivers.emplace_back(c.get());
  }

  // One collision record, reused: filling it costs less than building one per callback.
  Collision& collision = scratchCollision;
  if (!p.trigger) {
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

  for (std::size_t r = 0; r < receivers.size(); ++r) {
    if (!p.alive()) return;  // a callback took one of the two out
    Component* c = receivers[r].get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (p.trigger) {
      switch (p.event) {
        case ContactPair::Event::Enter: c->onTriggerEnter(other); break;
        case ContactPair::Event::Stay: c->onTriggerStay(other); break;
        case ContactPair::Event::Exit: c->onTriggerExit(other); break;
      }
    } else {
      switch (p.event) {
        case ContactPair::Event::Enter: c->onCollisionEnter(collision); break;
        case ContactPair::Event::Stay: c->onCollisionStay(collision); break;
        case ContactPair::Event::Exit: c->onCollisionExit(collision); break;
      }
    }
  }
}

}  // namespace zq
