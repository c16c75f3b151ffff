/*
 * Runs the blast as a single timed routine: start launches the fuse, and when the wait ends Burst
 * queries the physics world, spawns the effect, then hurts and pushes what the query found. The
 * query fills a member list that is emptied at the start of each burst. Destroying the grenade's
 * own object comes last, after everything that reads its position and settings.
 */
#include "game/shooter/spawn/Grenade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "game/shooter/health/IHealth.h"

#include <algorithm>

namespace zq::Strikeframe {
namespace {

// The sphere query finds nothing in an empty sphere; a blast of radius 0 still reaches what
// touches its centre.
constexpr float kPointReach = 1e-3f;

}  // namespace

void Grenade::start() { startRoutine(Explosion(time)); }

Routine Grenade::Explosion(float fuse) {
  co_await waitSeconds(fuse);
  Burst();
}

void Grenade::Burst() {
  const glm::vec3 centre = transform().position();
  inRange_.clear();
  // Without a physics service the list stays empty: the effect still appears and the grenade still
  // goes, but nothing is hurt or pushed.
  if (PhysicsWorld* physics = world().service<PhysicsWorld>()) physics->overlapSphere(centre, std::max(radius, kPointReach), inRange_);
  if (effect) {
    if (SceneObject* copy = world().instantiate(*effect.target, centre, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
      if (ParticleEffect* particles = copy->getComponent<ParticleEffect>()) particles->play();
    }
  }
  for (Collider* collider : inRange_) {
    if (IHealth* health = collider->object().getComponent<IHealth>()) health->TakeDamage(damage);
    // The body is looked up per collider, so one with two colliders in range is pushed twice.
    if (RigidBody* body = collider->attachedRigidbody()) {
      body->addExplosionForce(power, centre, radius, kUpwardsModifier, ForceMode::Force);
    }
  }
  world().destroy(object());
}

void Grenade::describe(Describer<Grenade>& d) {
  d.field("radius", &Grenade::radius)
      .field("power", &Grenade::power)
      .field("damage", &Grenade::damage)
      .field("effect", &Grenade::effect)
      .field("time", &Grenade::time);
}

}  // namespace zq::Strikeframe
