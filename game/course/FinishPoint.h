// The end of the course: when the ball enters its trigger volume it marks "FinishReached", and
// from 0.12 s later on it raises "LevelPassed" to `levelToOpen` every physics step (never
// lowering it), which opens that level in the level selection.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class FinishPoint : public Component {
 public:
  /// The ball has entered; the delay is running.
  bool startCounting = false;
  /// Time since the ball entered (s), counted per physics step.
  float time = 0.0f;
  /// The level number that reaching this finish opens.
  int levelToOpen = 0;

  /// Game time counted per physics step (s).
  static constexpr float kStep = 0.02f;
  /// Time after the entry that must be passed before progress is recorded (s).
  static constexpr float kDelay = 0.1f;

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void physicsStep() override;

  static void describe(Describer<FinishPoint>& d);
};

}  // namespace zq
