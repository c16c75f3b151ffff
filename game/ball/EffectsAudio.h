// A sound object of the ball: one sound source, reached through seven named sound fields and
// seven play operations. Every field is bound to the object's own source, so whichever
// operation a caller uses, this object plays its one sound; a scene makes one such object per
// sound and the caller picks the object.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class EffectsAudio : public Component {
 public:
  Ref<AudioSource> trapsound;
  Ref<AudioSource> crackSound;
  Ref<AudioSource> shieldSound;
  Ref<AudioSource> lightningSound;
  Ref<AudioSource> flatBlastSound;
  Ref<AudioSource> fireBlastSound;
  Ref<AudioSource> levelCompSound;

  /// Binds the seven fields to the sound source on this object (bound at creation, so the
  /// sound is ready before any other component starts).
  void awake() override;

  void TrapSound() { play(trapsound); }
  void BallCrack() { play(crackSound); }
  void Shields() { play(shieldSound); }
  void Lighting() { play(lightningSound); }
  void FlatSound() { play(flatBlastSound); }
  void FireSound() { play(fireBlastSound); }
  void LevelSound() { play(levelCompSound); }

  static void describe(Describer<EffectsAudio>& d);

 private:
  static void play(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->play();
  }
};

}  // namespace zq
