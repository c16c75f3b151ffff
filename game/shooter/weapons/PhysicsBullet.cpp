/*
 * Runs a projectile from launch to recycling. Enabling starts the lifetime countdown, and a
 * collision leads through effects and direct damage to the explosion. Both the countdown and a hit
 * with destroyOnHit end in World::recycle.
 */
#include "game/shooter/weapons/PhysicsBullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/shooter/health/IHealth.h"
#include "game/shooter/weapons/WeaponHit.h"

namespace zq::Strikeframe {

void PhysicsBullet::awake() { audioSource = object().getComponent<AudioSource>(); }

// Each launch wakes a copy, a reused one too: its lifetime starts again.
void PhysicsBullet::onEnable() { startRoutine(DestroyAfter(lifetime)); }

Routine PhysicsBullet::DestroyAfter(float seconds) {
  co_await waitSeconds(seconds);
  world().recycle(object());
}

void PhysicsBullet::onCollisionEnter(const Collision& collision) {
  WeaponHit::OnCollision(world(), collision, bulletHitEffects, audioSource.get());
  // Direct damage comes on top of the explosion's: with damage 40, a target with one collider in
  // range takes 40 here and 40 more in Explode.
  if (SceneObject* other = collision.object()) {
    if (IHealth* health = other->getComponent<IHealth>()) health->TakeDamage(damage);
  }
  Explode();
  // Recycling comes last because Explode still reads this object's position. With destroyOnHit
  // off, the projectile lives on and explodes again at its next collision.
  if (destroyOnHit) world().recycle(object());
}

void PhysicsBullet::Explode() {
  PhysicsWorld* physics = world().service<PhysicsWorld>();
  // Without a physics world there is no blast, but the direct hit has already counted.
  if (!physics) return;
  const glm::vec3 centre = transform().position();
  physics->overlapSphere(centre, radius, inRange);
  // Each collider counts on its own: an object with two colliders in range is hurt twice.
  for (Collider* collider : inRange) {
    if (IHealth* health = collider->object().getComponent<IHealth>()) health->TakeDamage(damage);
    // The push is also given per collider, so a body with two colliders in range is pushed twice.
    if (RigidBody* body = collider->attachedRigidbody()) {
      body->addExplosionForce(power, centre, radius, kUpwardsModifier, ForceMode::Force);
    }
  }
}

void PhysicsBullet::describe(Describer<PhysicsBullet>& d) {
  d.field("damage", &PhysicsBullet::damage)
      .field("radius", &PhysicsBullet::radius)
      .field("power", &PhysicsBullet::power)
      .field("lifetime", &PhysicsBullet::lifetime)
      .field("numberBullet", &PhysicsBullet::numberBullet)
      .field("variance", &PhysicsBullet::variance)
      .field("destroyOnHit", &PhysicsBullet::destroyOnHit)
      .field("bulletHitEffects", &PhysicsBullet::bulletHitEffects);
}

}  // namespace zq::Strikeframe
