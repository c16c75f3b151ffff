// The sound of water below the course, louder while the ball falls: every physics step its
// volume is 1 while the ball sinks faster than 3 units per second and 0.1 otherwise. The
// sound itself plays as the scene sets it up (looping, on awake). It clears "playWater" at
// start and writes the ball's vertical speed to the log each step.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RigidBody.h"

namespace zq {

class waterSoundSource : public Component {
 public:
  Ref<RigidBody> ball;
  Ref<AudioSource> aud;

  /// Vertical velocity below which the water is loud (units / s).
  static constexpr float kFallingSpeed = -3.0f;
  static constexpr float kQuiet = 0.1f;
  static constexpr float kLoud = 1.0f;

  void start() override;
  void physicsStep() override;

  static void describe(Describer<waterSoundSource>& d) {
    d.field("ball", &waterSoundSource::ball).field("aud", &waterSoundSource::aud);
  }
};

}  // namespace zq
