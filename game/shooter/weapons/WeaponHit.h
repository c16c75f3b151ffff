// Hit effects: where a shot or a blow lands on a collider with a named physics material, every
// entry of the effect list for that material (all of them, in order) sticks one of its decals
// on the surface (Decal::place: facing out along the normal, attached to what was hit), and plays one of
// its sounds on the given source. A collider without a material gets no effects.
#pragma once

#include <glm/glm.hpp>

#include <span>

#include "game/shooter/weapons/WeaponHitParams.h"

namespace zq {
class AudioSource;
class Collider;
class World;
struct Collision;
struct RaycastHit;
}  // namespace zq

namespace zq::Strikeframe {

struct WeaponHit {
  static void OnRay(World& world, const RaycastHit& hit, std::span<const WeaponHitParams> effects,
                    AudioSource* audioSource);
  /// At the collision's first contact point.
  static void OnCollision(World& world, const Collision& collision, std::span<const WeaponHitParams> effects,
                          AudioSource* audioSource);
  /// The shared rule: `collider` was hit at `point`, whose surface faces along `normal`.
  static void OnSurface(World& world, Collider& collider, const glm::vec3& point, const glm::vec3& normal,
                        std::span<const WeaponHitParams> effects, AudioSource* audioSource);
};

}  // namespace zq::Strikeframe
