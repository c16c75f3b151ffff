/*
 * Looks up the object's one sound source at awake and points all seven fields at it, and offers
 * the seven play operations by name. If the object has no source, the fields are empty and the
 * operations do nothing.
 */
#include "game/ball/EffectsAudio.h"

#include "engine/core/SceneObject.h"

namespace zq {

void EffectsAudio::awake() {
  AudioSource* source = object().getComponent<AudioSource>();
  trapsound = source;
  crackSound = source;
  shieldSound = source;
  lightningSound = source;
  flatBlastSound = source;
  fireBlastSound = source;
  levelCompSound = source;
}

void EffectsAudio::describe(Describer<EffectsAudio>& d) {
  d.operation("TrapSound", &EffectsAudio::TrapSound)
      .operation("BallCrack", &EffectsAudio::BallCrack)
      .operation("Shields", &EffectsAudio::Shields)
      .operation("Lighting", &EffectsAudio::Lighting)
      .operation("FlatSound", &EffectsAudio::FlatSound)
      .operation("FireSound", &EffectsAudio::FireSound)
      .operation("LevelSound", &EffectsAudio::LevelSound);
}

}  // namespace zq
