// The collider of a melee weapon (a knife, a bat): whatever it strikes takes `damage`, is
// knocked back against its own facing by `force`, and gets the surface's hit effects.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shooter/weapons/WeaponHitParams.h"

namespace zq::Strikeframe {

class MeleeWeapon : public Component {
 public:
  int damage = 0;
  float force = 0.0f;
  std::vector<WeaponHitParams> weaponHitSurface;

  AudioSource* GetAudioSource() const { return audioSource.get(); }

  void start() override;
  void onCollisionEnter(const Collision& collision) override;

  static void describe(Describer<MeleeWeapon>& d);

 private:
  Ref<AudioSource> audioSource;
};

}  // namespace zq::Strikeframe
