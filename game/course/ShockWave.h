// The shock wave of a blast: an object tagged "Player" entering its trigger volume hears it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ShockWave : public Component {
 public:
  Ref<AudioSource> shockwaveSound;

  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<ShockWave>& d) { d.field("shockwaveSound", &ShockWave::shockwaveSound); }
};

}  // namespace zq
