// Frame and physics-step timing. Game time advances by real time x time scale; a time scale
// of 0 stops game time, physics steps and game-time waits.
#pragma once

#include <cstdint>

namespace zq {

class Time {
 public:
  /// Seconds of game time this frame (the physics step length inside a physics step).
  float deltaTime() const { return inPhysicsStep_ ? physicsStep_ : deltaTime_; }
  /// Seconds of real time this frame, capped at maximumDeltaTime (s), not scaled.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  /// 0 stops game time, 1 is normal speed. NaN, negatives and infinity are refused (a warning,
  /// and the scale stays as it was).
  void setTimeScale(float scale);
  /// Length of one physics step (s); 0.02 unless changed.
  float physicsStep() const { return physicsStep_; }
  void setPhysicsStep(float seconds) {
    if (seconds > 0.0f) physicsStep_ = seconds;
  }
  /// Longest frame delta taken (s); a longer real frame is cut to this.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  /// Game time since the world started (s).
  double time() const { return time_; }
  /// Real time since the world started (s).
  double realTime() const { return realTime_; }
  /// Game time at the last physics step (s).
  double physicsTime() const { return physicsTime_; }
  /// Frames completed so far.
  std::uint64_t frameCount() const { return frameCount_; }
  /// Physics steps run since the world started.
  std::uint64_t physicsStepCount() const { return physicsStepCount_; }
  bool inPhysicsStep() const { return inPhysicsStep_; }

 private:
  friend class World;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float physicsStep_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  double time_ = 0.0;
  double realTime_ = 0.0;
  double physicsTime_ = 0.0;
  double accumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t physicsStepCount_ = 0;
  bool inPhysicsStep_ = false;
};

}  // namespace zq
