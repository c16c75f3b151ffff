#include "game/economy/FrameCountdown.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/Labels.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void FrameCountdown::start() { starttime = timecount; }

bool FrameCountdown::tick(float& timecount, float& minutes, float& seconds, float dt) {
  timecount -= dt;
  minutes = std::trunc(timecount / 60.0f);
  seconds = std::trunc(std::fmod(timecount, 60.0f));
  if (minutes > 0.0f || seconds > 0.0f) return false;
  timecount = 0.0f;
  return true;
}

void FrameCountdown::update() {
  if (tick(timecount, minutes, seconds, world().time().deltaTime())) {
    TimerEvent.invoke();
    world().prefs().writeInt(key(), 1);
  }
  std::array<char, 32> text{};
  const auto written = fmt::format_to_n(text.data(), text.size(), "{:02}", static_cast<int>(seconds));
  Labels::show(timerLabel.get(), std::string_view(text.data(), std::min(written.size, text.size())));
}

void CountDownBattery::describe(Describer<CountDownBattery>& d) { describeCountdown(d); }

void CountDownTimer::describe(Describer<CountDownTimer>& d) { describeCountdown(d); }

std::string_view CountDownBattery::key() const { return prefkey::CountBattery; }

std::string_view CountDownTimer::key() const { return prefkey::DiamondsCheck; }

}  // namespace zq
