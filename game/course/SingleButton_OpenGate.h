// A timed gate switch: the ball rolling over it opens both gate wings ("Open") and, 5 s of
// game time later, closes them ("Close") and turns the switch red. Every entry starts its own
// countdown and none cancels another, so the gate closes 5 s after the first entry of a cycle
// and a later entry sends "Close" again 5 s after itself.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class SingleButton_OpenGate : public Component {
 public:
  /// The two gate wings' animators.
  Ref<Animator> gate1, gate2;
  Ref<AudioSource> DoorSound, ButtonSound;

  /// How long the gate stays open (s of game time).
  static constexpr float kOpenTime = 5.0f;

  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<SingleButton_OpenGate>& d);

 private:
  Routine closeLater();
};

}  // namespace zq
