// The witch of a target level. A ray hit raises her shield with a laugh while she casts: the
// shield drops 0.5 s after the hit and she breathes idle again 2 s after it. She dies when the
// level is won.
#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq::Strikeframe {

class WitchHit : public Component {
 public:
  Ref<SceneObject> shield;
  /// Plays "idleBreathe", "castSpell1" and "death".
  Ref<ClipPlayer> witch;
  Ref<AudioSource> witchLaugh;

  static constexpr float kShieldSeconds = 0.5f;
  static constexpr float kCastSeconds = 2.0f;

  void start() override;

  /// The weapon's hit.
  void EnableShield();
  void WitchDeath();

  static void describe(Describer<WitchHit>& d);

 private:
  void play(const char* clip);
  Routine idleAfterCast();
  Routine dropShield();
};

}  // namespace zq::Strikeframe
