#include "game/services/TimeForAds2.h"

#include <cmath>

#include "engine/core/World.h"

namespace zq {

void TimeForAds2::update() {
  timecount -= world().time().deltaTime();
  minutes = std::trunc(timecount / 60.0f);
  seconds = std::trunc(std::fmod(timecount, 60.0f));
  if (minutes <= 0.0f && seconds <= 0.0f) {
    TimerEvent.invoke();
    timecount = 0.0f;
  }
}

void TimeForAds2::describe(Describer<TimeForAds2>& d) {
  d.field("timecount", &TimeForAds2::timecount)
      .field("TimerEvent", &TimeForAds2::TimerEvent)
      .operation("DestroyBanner", &TimeForAds2::DestroyBanner);
}

}  // namespace zq
