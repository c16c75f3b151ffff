#include "engine/time/Time.h"

#include <cmath>

#include "engine/log/Log.h"

namespace zq {

void Time::setTimeScale(float scale) {
  // NaN would spread into game time and every timer; infinity would never finish a frame's steps.
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::warning("time scale {} refused: it must be a finite number of at least 0; keeping {}", scale, timeScale_);
    return;
  }
  timeScale_ = scale;
}

}  // namespace zq
