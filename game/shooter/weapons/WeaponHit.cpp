/*
 * Turns a ray hit or a physics contact into decals and sounds chosen by the surface's material
 * name. Both entry points only unpack their hit into a collider, a point and a normal, then hand
 * these to one shared rule that scans the effect list. Nothing is kept between calls, and the
 * random picks come from the world's generator.
 */
#include "game/shooter/weapons/WeaponHit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Decal.h"
#include "engine/scene/SceneTemplate.h"

namespace zq::Strikeframe {

void WeaponHit::OnRay(World& world, const RaycastHit& hit, std::span<const WeaponHitParams> effects,
                      AudioSource* audioSource) {
  if (Collider* collider = hit.collider.get()) OnSurface(world, *collider, hit.point, hit.normal, effects, audioSource);
}

void WeaponHit::OnCollision(World& world, const Collision& collision, std::span<const WeaponHitParams> effects,
                            AudioSource* audioSource) {
  Collider* collider = collision.otherCollider.get();
  // Without a contact, contacts[0] would hold no point to place anything at.
  if (!collider || collision.contactCount == 0) return;
  const ContactPoint& contact = collision.contacts[0];
  // The contact normal points from the other collider towards this side: out of its surface.
  OnSurface(world, *collider, contact.point, contact.normal, effects, audioSource);
}

void WeaponHit::OnSurface(World& world, Collider& collider, const glm::vec3& point, const glm::vec3& normal,
                          std::span<const WeaponHitParams> effects, AudioSource* audioSource) {
  if (!collider.hasSharedMaterial()) return;
  const std::string& surface = collider.material().name;
  for (const WeaponHitParams& entry : effects) {
    if (entry.SurfaceName != surface) continue;
    // An empty list has no valid index, so the pick is skipped; the entry's sound is still tried.
    if (!entry.HitDecal.empty()) {
      const TemplateRef& decal = entry.HitDecal[world.random().range(0, static_cast<int>(entry.HitDecal.size()))];
      // A picked template without a target places nothing, and no other is drawn in its place.
      if (decal.target) Decal::place(world, *decal.target, point, normal, &collider.object());
    }
    if (!entry.HitSound.empty() && audioSource) {
      audioSource->playOneShot(entry.HitSound[world.random().range(0, static_cast<int>(entry.HitSound.size()))]);
    }
  }
}

}  // namespace zq::Strikeframe
