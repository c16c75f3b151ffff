// Slow motion: SlowTime drops the time scale to `slowdownFactor` and shortens the physics
// step to match (0.02 x the factor); every frame the time scale then climbs back by
// 1 / slowdownLenght per second of real time, up to 1. The physics step is left as it is.
// In a ball level the ball puts the time scale back to 1 every frame, so there slow motion
// lasts a frame at most.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class TimeSlow : public Component {
 public:
  float slowdownFactor = 0.5f;
  /// Real seconds to come back to normal speed from a stop.
  float slowdownLenght = 2.0f;

  void SlowTime();
  void update() override;

  static void describe(Describer<TimeSlow>& d) {
    d.field("slowdownFactor", &TimeSlow::slowdownFactor)
        .field("slowdownLenght", &TimeSlow::slowdownLenght)
        .operation("SlowTime", &TimeSlow::SlowTime);
  }
};

}  // namespace zq
