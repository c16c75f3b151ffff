// The clock of the game's countdowns (level timer, advert timers, the play scene's battery and
// energy counts): seconds left, split into whole minutes and whole seconds for a label.
#pragma once

#include <cmath>

namespace zq {

/// One frame: `timecount` falls by `dt` and `minutes` and `seconds` follow (truncated toward
/// zero); true once less than a second is left, with `timecount` held at 0.
inline bool countDown(float& timecount, float& minutes, float& seconds, float dt) {
  timecount -= dt;
  minutes = std::trunc(timecount / 60.0f);
  seconds = std::trunc(std::fmod(timecount, 60.0f));
  if (minutes > 0.0f || seconds > 0.0f) return false;
  timecount = 0.0f;
  return true;
}

}  // namespace zq
