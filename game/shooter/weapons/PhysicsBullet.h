// A launched projectile (a rocket, a grenade round): it removes itself after `lifetime`
// seconds; on each collision it leaves hit effects, damages what it struck, then explodes:
// every collider within `radius` takes `damage` (no fall-off, once per collider, so an object
// with several colliders in range takes it several times) and its body is pushed away. With
// destroyOnHit the first collision ends it. An ended copy is kept for the next launch of the
// same template (World::recycle), so sustained fire builds no new projectiles. numberBullet and variance are read by the weapon
// that launches it: how many leave per shot and how far they scatter (degrees).
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/shooter/weapons/WeaponHitParams.h"

namespace zq {
class Collider;
}  // namespace zq

namespace zq::Strikeframe {

class PhysicsBullet : public Component {
 public:
  /// The explosion push's upward modifier (m): lifts what it throws.
  static constexpr float kUpwardsModifier = 3.0f;

  int damage = 0;
  float radius = 0.0f;  // explosion reach (m)
  float power = 0.0f;   // explosion push
  float lifetime = 0.0f;
  int numberBullet = 1;
  float variance = 0.0f;
  bool destroyOnHit = false;
  std::vector<WeaponHitParams> bulletHitEffects;

  AudioSource* GetAudioSource() const { return audioSource.get(); }

  void awake() override;
  void onEnable() override;
  void onCollisionEnter(const Collision& collision) override;

  static void describe(Describer<PhysicsBullet>& d);

 private:
  Routine DestroyAfter(float seconds);
  void Explode();

  Ref<AudioSource> audioSource;
  std::vector<Collider*> inRange;  // reused by every explosion
};

}  // namespace zq::Strikeframe
