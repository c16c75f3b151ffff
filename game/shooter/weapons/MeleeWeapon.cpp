/*
 * Turns each collision of the weapon's collider into damage, a push and surface effects, in that
 * order. Health and body are each optional on the struck object, and the effects follow either
 * way.
 */
#include "game/shooter/weapons/MeleeWeapon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/shooter/health/IHealth.h"
#include "game/shooter/weapons/WeaponHit.h"

namespace zq::Strikeframe {

void MeleeWeapon::start() { audioSource = object().getComponent<AudioSource>(); }

void MeleeWeapon::onCollisionEnter(const Collision& collision) {
  SceneObject* other = collision.object();
  if (!other) return;
  // Health is sought on the struck object itself, not on its parents.
  if (IHealth* health = other->getComponent<IHealth>()) health->TakeDamage(damage);
  // Knocked back against its own facing, whichever way the blow came from.
  if (RigidBody* body = collision.otherBody.get()) {
    // An impulse changes the velocity at once, by force divided by mass, so heavier bodies are
    // thrown less.
    body->addForce(-other->transform().forward() * force, ForceMode::Impulse);
  }
  WeaponHit::OnCollision(world(), collision, weaponHitSurface, audioSource.get());
}

void MeleeWeapon::describe(Describer<MeleeWeapon>& d) {
  d.field("damage", &MeleeWeapon::damage)
      .field("force", &MeleeWeapon::force)
      .field("weaponHitSurface", &MeleeWeapon::weaponHitSurface);
}

}  // namespace zq::Strikeframe
