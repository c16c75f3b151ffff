/*
 * Counts the level down and turns its end into a failure. Each update either holds the time scale
 * at 0 during a pause or advances the countdown and redraws the label. On expiry the failure is
 * claimed in LevelOutcome, and only a granted claim raises the event and starts the delayed panel.
 */
#include "game/shooter/levels/Timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/Labels.h"
#include "game/flow/GameManager.h"
#include "game/flow/Countdown.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/LevelOutcome.h"

namespace zq::Strikeframe {

void Timer::update() {
  const GameManager* manager = GameManager::Ginstance.get();
  if (manager && manager->Pause1) {
    world().time().setTimeScale(0.0f);
    return;
  }
  // After expiry the label keeps its last text, which was still drawn in the update that expired.
  if (expired_) return;
  if (countDown(timecount, minutes, seconds, world().time().deltaTime())) expire();
  showTime();
}

void Timer::showTime() {
  // Truncated toward zero, so the last fraction of a second (and a little past zero) reads 0:00.
  std::array<char, 32> text{};
  const auto written =
      fmt::format_to_n(text.data(), text.size(), "{}:{:02}", static_cast<int>(minutes), static_cast<int>(seconds));
  // format_to_n returns the full untruncated length, so it is capped at the buffer size.
  Labels::show(timerLabel.get(), std::string_view(text.data(), std::min(written.size, text.size())));
}

void Timer::expire() {
  // Set before the claim, so the clock also stops on a level already won; winning does not stop
  // it.
  expired_ = true;
  if (!LevelOutcome::of(world()).claimFail()) return;
  TimerEvent.invoke();
  startRoutine(failedPanelLater());
}

Routine Timer::failedPanelLater() {
  co_await waitSeconds(kFailedPanelDelay);
  Log::warning("LevelFailed");
  show(lvlFinish);
  // Recorded only once the panel is up, which is what the summary's "failed" waits for.
  LevelOutcome::of(world()).panelShown();
}

void Timer::Time_Coins() {
  // Exactly 60 seconds left pays nothing.
  if (timecount <= kBonusAbove) return;
  Log::warning("YESStimer");
  Destructable::TargetCheck2();
  if (!Destructable::TC3) return;
  Log::info("LEVELCOMPLETE 2");
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::Coins, prefs.readInt(prefkey::Coins) + kBonusCoins);
}

void Timer::describe(Describer<Timer>& d) {
  d.field("timerLabel", &Timer::timerLabel)
      .field("timecount", &Timer::timecount)
      .field("starttime", &Timer::starttime)
      .field("lvlFinish", &Timer::lvlFinish)
      .field("TimerEvent", &Timer::TimerEvent)
      .operation("Time_Coins", &Timer::Time_Coins);
}

}  // namespace zq::Strikeframe
