// The skin offer paid by watching five adverts: a label counts the adverts watched (AdsToWatch
// from the offer's watch button) and a clock counts down the offer's window; when the clock
// runs out TimerEvent is raised once and the clock stops (TimeReset starts it again). From the
// fifth advert on, the shop's latest skin entry is bought. The first one created is `instance`.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Text;

class TimerForAds : public Component {
 public:
  static Ref<TimerForAds> instance;
  /// The clock runs (for as long as the app runs).
  static inline bool srtTimer = false;
  /// Seconds the clock restarts from once it has run out.
  static constexpr float kRestartSeconds = 90.0f;

  Ref<Text> timerLabel;
  /// Seconds left on the clock.
  float timecount = 0.0f;
  float starttime = 0.0f;
  /// Shown while the clock stands; never changed here.
  float minutes = 0.0f;
  float seconds = 0.0f;
  EventList TimerEvent;
  bool allAdsWatched = false;  // not used
  int adCount = 0;
  int totalAdsToWatch = 5;
  Ref<Text> currentAdText;
  Ref<Text> TotalAdText;

  void awake() override;
  void start() override;
  void update() override;

  /// One more advert watched.
  void AdsToWatch();
  void TimeReset() { srtTimer = true; }

  static void describe(Describer<TimerForAds>& d);

 private:
  void showClock(int wholeMinutes, int wholeSeconds);
  bool shopEntryMissingReported_ = false;
};

}  // namespace zq
