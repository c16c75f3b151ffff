// A countdown that raises TimerEvent once less than a second is left, and again on every frame
// after (the count is held at zero): the level-complete panel binds it to showing "No thanks",
// which may run again. DestroyBanner does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class TimeForAds2 : public Component {
 public:
  /// Seconds left.
  float timecount = 0.0f;
  float starttime = 0.0f;
  float minutes = 0.0f;
  float seconds = 0.0f;
  EventList TimerEvent;

  void start() override { starttime = timecount; }
  void update() override;
  void DestroyBanner() {}

  static void describe(Describer<TimeForAds2>& d);
};

}  // namespace zq
