/*
 * Counts down by frame time and shows the seconds left, with the two concrete countdowns differing
 * only in the preference key they supply. Each update lowers the count first, then reports expiry,
 * then redraws the label.
 */
#include "game/economy/FrameCountdown.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"
#include "game/flow/Countdown.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void FrameCountdown::start() { starttime = timecount; }

void FrameCountdown::update() {
  if (countDown(timecount, minutes, seconds, world().time().deltaTime())) {
    TimerEvent.invoke();
    // Written after the event, so listeners called on the first expiry run before this write.
    world().prefs().writeInt(key(), 1);
  }
  std::array<char, 32> text{};
  const auto written = fmt::format_to_n(text.data(), text.size(), "{:02}", static_cast<int>(seconds));
  // format_to_n returns the untruncated length and adds no terminator, hence the bounded view. The
  // cast drops the fraction: 7.9 shows as "07".
  Labels::show(timerLabel.get(), std::string_view(text.data(), std::min(written.size, text.size())));
}

void CountDownBattery::describe(Describer<CountDownBattery>& d) { describeCountdown(d); }

void CountDownTimer::describe(Describer<CountDownTimer>& d) { describeCountdown(d); }

std::string_view CountDownBattery::key() const { return prefkey::CountBattery; }

std::string_view CountDownTimer::key() const { return prefkey::DiamondsCheck; }

}  // namespace zq
