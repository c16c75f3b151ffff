/*
 * Runs two independent things in update(): the advert count, which AdsToWatch() raises and which
 * is polled here to grant the skin, and the offer's clock, which moves only while srtTimer is set.
 * That flag is static, so all instances share it, and start() sets it again. When the clock runs
 * out, it raises the event, reloads its seconds and stops until TimeReset().
 */
#include "game/services/TimerForAds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/Labels.h"
#include "game/shooter/selection/VehicleSelect.h"

namespace zq {

Ref<TimerForAds> TimerForAds::instance;

void TimerForAds::awake() {
  if (!instance) instance = this;
}

void TimerForAds::start() {
  Labels::showNumber(currentAdText.get(), adCount);
  starttime = timecount;
  srtTimer = true;
  if (Strikeframe::VehicleSelect::isSplGunUnlocked) showClock(static_cast<int>(minutes), static_cast<int>(seconds));
}

void TimerForAds::showClock(int wholeMinutes, int wholeSeconds) {
  std::array<char, 32> text{};
  const auto written = fmt::format_to_n(text.data(), text.size(), "{:02}:{:02}", wholeMinutes, wholeSeconds);
  // format_to_n reports the full length even when the text was cut, so the view is limited to the
  // buffer.
  Labels::show(timerLabel.get(), std::string_view(text.data(), std::min(written.size, text.size())));
}

void TimerForAds::update() {
  // True from the fifth advert on and tested every frame, so an entry that becomes the instance
  // later is marked too.
  if (adCount > 4) {
    if (Customize_Ball* entry = Customize_Ball::instance.get()) {
      entry->buyed = true;
    } else if (!shopEntryMissingReported_) {
      // Keeps the warning to one, as this branch would otherwise log on every frame.
      shopEntryMissingReported_ = true;
      Log::warning("TimerForAds: the five-advert offer pays through a shop entry (Customize_Ball), which the scene "
                   "lacks; nothing bought");
    }
  }
  Labels::showNumber(TotalAdText.get(), totalAdsToWatch, "/");
  if (!srtTimer) {
    showClock(static_cast<int>(minutes), static_cast<int>(seconds));
    return;
  }
  timecount -= world().time().deltaTime();
  // Both parts are rounded down: 75.4 seconds give 1 and 15, shown as 01:15. With 0.6 left both
  // are 0, so the clock ends within its last second.
  const int wholeMinutes = static_cast<int>(std::floor(timecount / 60.0f));
  const int wholeSeconds = static_cast<int>(std::floor(std::fmod(timecount, 60.0f)));
  if (wholeMinutes <= 0 && wholeSeconds <= 0) {
    TimerEvent.invoke();
    // Set after the event, so a TimeReset() called by one of its listeners is undone by the next
    // two lines.
    timecount = kRestartSeconds;
    srtTimer = false;
  }
  // Uses the parts computed before the reload: a clock that ended at 0.6 shows 00:00 here, and
  // from the next frame the fixed minutes and seconds.
  showClock(wholeMinutes, wholeSeconds);
}

void TimerForAds::AdsToWatch() {
  ++adCount;
  Labels::showNumber(currentAdText.get(), adCount);
}

void TimerForAds::describe(Describer<TimerForAds>& d) {
  d.field("timerLabel", &TimerForAds::timerLabel)
      .field("timecount", &TimerForAds::timecount)
      .field("minutes", &TimerForAds::minutes)
      .field("seconds", &TimerForAds::seconds)
      .field("TimerEvent", &TimerForAds::TimerEvent)
      .field("adCount", &TimerForAds::adCount)
      .field("totalAdsToWatch", &TimerForAds::totalAdsToWatch)
      .field("currentAdText", &TimerForAds::currentAdText)
      .field("TotalAdText", &TimerForAds::TotalAdText)
      .operation("AdsToWatch", &TimerForAds::AdsToWatch)
      .operation("TimeReset", &TimerForAds::TimeReset);
}

}  // namespace zq
