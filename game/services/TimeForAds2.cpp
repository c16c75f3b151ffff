/*
 * Passes each frame's time to countDown() together with the clock's fields, and raises TimerEvent
 * in every frame for which it returns true.
 */
#include "game/services/TimeForAds2.h"

#include "engine/core/World.h"
#include "game/flow/Countdown.h"

namespace zq {

void TimeForAds2::update() {
  if (countDown(timecount, minutes, seconds, world().time().deltaTime())) TimerEvent.invoke();
}

void TimeForAds2::describe(Describer<TimeForAds2>& d) {
  d.field("timecount", &TimeForAds2::timecount)
      .field("TimerEvent", &TimeForAds2::TimerEvent)
      .operation("DestroyBanner", &TimeForAds2::DestroyBanner);
}

}  // namespace zq
