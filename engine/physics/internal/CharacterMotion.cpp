// Move-and-slide for the character controller, on Bullet's convex sweeps and contact tests
// (Bullet's own kinematic controller slides on slopes, jitters in corners and misses walls).
//
// A move runs in three passes: up (the upward part of the move plus the step offset, when the
// character stands on ground and moves sideways), sideways with up to four slides along what it
// meets, and down (the downward part plus what the up pass climbed). Every sweep stops the
// capsule skinWidth short of the surface. A step that lands on a slope too steep to walk is
// taken back and the move is made again without it.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace zq {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr int kMaxHits = 8;
constexpr float kTiny = 1e-5f;
// Closer than the skin by less than this is left alone: no pushing back and forth (m).
constexpr float kRecoverSlack = 0.01f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

struct Motion {
  PhysicsWorldImpl& impl;
  const btConvexShape& shape;
  btQuaternion rotation;
  PhysicsWorldImpl::QueryFilter filter;
  float skin;
  float walkableCos;  // cosine of the slope limit: normals at least this upright are ground
  glm::vec3 pos;
  CollisionFlags flags = CollisionFlags::None;
  struct Hit {
    PhysicsWorldImpl::SweepHit sweep;
    glm::vec3 direction;
    float length;
  };
  std::array<Hit, kMaxHits> hits{};
  int hitCount = 0;
  bool groundWalkable = false;
  bool groundHit = false;

  btTransform at(const glm::vec3& p) const { return btTransform(rotation, toBt(p)); }

  void record(const PhysicsWorldImpl::SweepHit& h, const glm::vec3& dir, float length) {
    if (hitCount < kMaxHits) hits[static_cast<std::size_t>(hitCount++)] = Hit{h, dir, length};
  }

  // Moves by `motion` as far as the skin allows: the sweep reaches a skin further, so a surface
  // within the skin counts as touched. Returns the distance travelled; `met` says whether
  // something was touched, then described by `hit`.
  float sweep(const glm::vec3& motion, PhysicsWorldImpl::SweepHit& hit, bool& met) {
    met = false;
    const float len = glm::length(motion);
    if (len < kTiny) return 0.0f;
    const glm::vec3 dir = motion / len;
    const float reach = len + skin;
    if (!impl.sweepTest(shape, at(pos), at(pos + dir * reach), filter, false, hit)) {
      pos += motion;
      return len;
    }
    met = true;
    // Keep the skin measured across the surface, also when meeting it at a slant.
    const float facing = std::max(-glm::dot(dir, hit.normal), 0.5f);
    const float travel = std::clamp(hit.fraction * reach - skin / facing, 0.0f, len);
    pos += dir * travel;
    record(hit, dir, travel);
    return travel;
  }

  // The vertical passes: one sweep, no sliding.
  float vertical(float amount) {
    PhysicsWorldImpl::SweepHit hit;
    bool met = false;
    const float travelled = sweep(kUp * amount, hit, met);
    if (met && amount < 0.0f) {
      groundHit = true;
      groundWalkable = hit.normal.y >= walkableCos;
      flags |= groundWalkable ? CollisionFlags::Below : CollisionFlags::Sides;
    }
    return met ? travelled : std::fabs(amount);
  }

  void side(const glm::vec3& motion) {
    glm::vec3 remaining = motion;
    glm::vec3 previous(0.0f);
    for (int i = 0; i < kSlideIterations; ++i) {
      PhysicsWorldImpl::SweepHit hit;
      bool met = false;
      const float len = glm::length(remaining);
      if (len < kTiny) break;
      const glm::vec3 dir = remaining / len;
      const float travelled = sweep(remaining, hit, met);
      if (!met) break;
      remaining -= dir * travelled;
      glm::vec3 n = hit.normal;
      if (n.y >= walkableCos) {
        // A walkable slope: slide up it; the down pass finds the ground.
      } else if (n.y < -0.1f) {
        flags |= CollisionFlags::Above;
      } else {
        flags |= CollisionFlags::Sides;
        // Too steep to walk: treat it as a wall so the slide cannot climb it.
        const glm::vec3 flat(n.x, 0.0f, n.z);
        if (glm::length(flat) > kTiny) n = glm::normalize(flat);
      }
      remaining -= n * glm::dot(remaining, n);
      if (i > 0 && glm::dot(remaining, previous) < 0.0f) {
        // Into a corner: follow the crease of the two surfaces, or stop.
        const glm::vec3 crease = glm::cross(previous, n);
        const float creaseLen = glm::length(crease);
        remaining = creaseLen > kTiny ? crease / creaseLen * glm::dot(remaining, crease / creaseLen) : glm::vec3(0.0f);
      }
      if (glm::dot(remaining, motion) <= 0.0f) break;  // never slide back against the move
      previous = n;
    }
  }

  // Pushes the capsule out of anything it overlaps or comes closer to than the skin (moving
  // platforms, a grown capsule, a step that brought it beside a wall).
  void recover(std::vector<PhysicsWorldImpl::Penetration>& scratch) {
    for (int i = 0; i < kRecoverIterations; ++i) {
      impl.contactTest(const_cast<btConvexShape&>(shape), at(pos), filter, skin, scratch);
      const PhysicsWorldImpl::Penetration* deepest = nullptr;
      for (const auto& p : scratch) {
        if (p.distance < skin - kRecoverSlack && (!deepest || p.distance < deepest->distance)) deepest = &p;
      }
      if (!deepest) return;
      pos += deepest->normal * (skin - deepest->distance);
    }
  }
};

}  // namespace

CollisionFlags PhysicsWorldImpl::moveCharacter(CharacterController& cc, const glm::vec3& delta) {
  flushPending();
  Transform& t = cc.transform();
  const float dt = world.time().deltaTime();
  PhysicsActor* a = cc.actor_;
  if (!a) {
    // Out of the simulation (an invalid size, already reported): move without collisions.
    t.setPosition(t.position() + delta);
    cc.flags_ = CollisionFlags::None;
    cc.velocity_ = dt > 0.0f ? delta / dt : glm::vec3(0.0f);
    return cc.flags_;
  }

  const btTransform startPose = objectPose(cc.object()) * a->offset;
  const glm::vec3 start = toGlm(startPose.getOrigin());
  Motion m{*this,
           *static_cast<const btConvexShape*>(a->object->getCollisionShape()),
           startPose.getRotation(),
           QueryFilter{layerMatrix[static_cast<std::size_t>(a->layer)], false, a->object.get()},
           cc.skinWidth_,
           std::cos(glm::radians(std::clamp(cc.slopeLimit_, 0.0f, 90.0f))) - 1e-4f,
           start};

  if (glm::length(delta) >= cc.minMoveDistance_) {
    m.recover(penetrations);
    const glm::vec3 recovered = m.pos;
    const float rise = std::max(delta.y, 0.0f);
    const float fall = std::max(-delta.y, 0.0f);
    const glm::vec3 sideways(delta.x, 0.0f, delta.z);
    const bool moving = glm::length(sideways) > kTiny;
    float stepUp = cc.isGrounded() && moving ? cc.stepOffset_ : 0.0f;

    for (int attempt = 0; attempt < 2; ++attempt) {
      m.pos = recovered;
      m.flags = CollisionFlags::None;
      m.hitCount = 0;
      m.groundHit = m.groundWalkable = false;
      float climbed = 0.0f;
      if (rise + stepUp > 0.0f) {
        const float up = m.vertical(rise + stepUp);
        if (up < rise - 1e-4f) m.flags |= CollisionFlags::Above;  // the ceiling stopped the move itself
        climbed = std::max(0.0f, up - rise);
      }
      if (moving) m.side(sideways);
      if (fall + climbed > 0.0f) m.vertical(-(fall + climbed));
      // A step onto ground too steep to stand on is taken back.
      if (stepUp > 0.0f && m.groundHit && !m.groundWalkable && m.pos.y > recovered.y + 1e-3f) {
        stepUp = 0.0f;
        continue;
      }
      break;
    }
  }

  const glm::vec3 moved = m.pos - start;
  t.setPosition(t.position() + moved);
  btCollisionObject& o = *a->object;
  o.setWorldTransform(objectPose(cc.object()) * a->offset);
  o.setInterpolationWorldTransform(o.getWorldTransform());
  if (a->inBroadphase()) dynamics->updateSingleAabb(&o);
  a->poseStamp = poseStampOf(t);
  cc.flags_ = m.flags;
  cc.velocity_ = dt > 0.0f ? moved / dt : glm::vec3(0.0f);

  // Hits go out once the move is done, so handlers see the final state. Everything is held by
  // handle first: a handler may deactivate what was hit, or move this controller again.
  if (m.hitCount > 0) {
    std::array<CharacterHit, kMaxHits> infos;
    for (int h = 0; h < m.hitCount; ++h) {
      const Motion::Hit& hit = m.hits[static_cast<std::size_t>(h)];
      CharacterHit& info = infos[static_cast<std::size_t>(h)];
      info.controller = &cc;
      info.collider = hit.sweep.collider;
      info.rigidbody = hit.sweep.collider ? hit.sweep.collider->attachedRigidbody() : nullptr;
      info.point = hit.sweep.point;
      info.normal = hit.sweep.normal;
      info.moveDirection = hit.direction;
      info.moveLength = hit.length;
    }
    std::array<Ref<Component>, 32> targets;
    std::size_t count = 0;
    for (const auto& c : cc.object().components()) {
      if (count < targets.size()) targets[count++] = c.get();
    }
    for (int h = 0; h < m.hitCount; ++h) {
      for (std::size_t k = 0; k < count; ++k) {
        Component* c = targets[k].get();
        if (c && c->isActiveAndEnabled()) c->onCharacterHit(infos[static_cast<std::size_t>(h)]);
      }
    }
  }
  return cc.flags_;
}

}  // namespace zq
