#include "game/course/TimeSlow.h"

#include <algorithm>

#include "engine/core/World.h"

namespace zq {

void TimeSlow::SlowTime() {
  Time& time = world().time();
  time.setTimeScale(slowdownFactor);
  time.setPhysicsStep(0.02f * time.timeScale());
}

void TimeSlow::update() {
  Time& time = world().time();
  // A length of 0 or less recovers at once rather than dividing by zero.
  const float recovered = slowdownLenght > 0.0f ? time.timeScale() + time.unscaledDeltaTime() / slowdownLenght : 1.0f;
  time.setTimeScale(std::clamp(recovered, 0.0f, 1.0f));
}

}  // namespace zq
