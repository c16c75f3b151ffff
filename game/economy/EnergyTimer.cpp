/*
 * Runs a refill countdown that begins with a button press and is measured from a stored time
 * stamp, not by adding up frame times. The press records the stamp and raises energyRefill;
 * update() then recomputes the rest of the wait until it reaches zero.
 */
#include "game/economy/EnergyTimer.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/economy/Countdown.h"
#include "game/economy/Labels.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

void EnergyTimer::start() {
  energyRefill = false;
  lastChestOpen = Countdown::readStamp(world(), prefkey::LastEnergyBar);
}

void EnergyTimer::update() {
  if (!energyRefill) return;
  const double remaining = Countdown::remainingSeconds(world(), prefkey::LastEnergyBar, lastChestOpen, msToWait);
  if (remaining <= 0.0) {
    // Cleared before the event, so a listener that calls RefillBtn() can start a new wait without
    // having it cancelled here.
    energyRefill = false;
    TimerEvent.invoke();
  }
  Labels::show(energyTimer.get(), Countdown::spaced(remaining));
}

// Pressing again during a countdown stamps a new time, so the full wait starts over.
void EnergyTimer::RefillBtn() {
  show(Panel);
  energyRefill = true;
  lastChestOpen = Countdown::stampNow(world(), prefkey::LastEnergyBar);
}

void EnergyTimer::CloseBtn() { hide(Panel); }

void EnergyTimer::describe(Describer<EnergyTimer>& d) {
  d.field("msToWait", &EnergyTimer::msToWait)
      .field("energyTimer", &EnergyTimer::energyTimer)
      .field("Panel", &EnergyTimer::Panel)
      .field("TimerEvent", &EnergyTimer::TimerEvent)
      .operation("RefillBtn", &EnergyTimer::RefillBtn)
      .operation("CloseBtn", &EnergyTimer::CloseBtn);
}

}  // namespace zq
