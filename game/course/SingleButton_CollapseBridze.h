// A bridge switch: the ball rolling over it drops both bridge halves ("Open") and hides the
// switch (its mesh and its base); 5 s of game time later the halves come back ("Close") and
// the switch shows again, red.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class SingleButton_CollapseBridze : public Component {
 public:
  /// The two bridge halves' animators.
  Ref<Animator> gate1, gate2;
  Ref<AudioSource> DoorSound, ButtonSound;
  /// The switch's base, hidden with it.
  Ref<SceneObject> Base;

  /// How long the bridge stays down (s of game time).
  static constexpr float kDownTime = 5.0f;

  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<SingleButton_CollapseBridze>& d);

 private:
  Routine restoreLater();
  void show(bool shown);
};

}  // namespace zq
