/*
 * Gates a reward button behind a countdown measured from a stored stamp. Clicking opens the panel,
 * writes a new stamp and locks the button; update then refreshes the timer text until the wait is
 * over and unlocks it. The button's interactable flag is the only state that tells waiting from
 * ready.
 */
#include "game/economy/Chest.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/Countdown.h"
#include "game/economy/EnergyBar.h"
#include "game/economy/Labels.h"
#include "game/flow/GameManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

void Chest::start() {
  ChestButton = object().getComponent<Button>();
  // Must come before the readiness check, which measures the wait from this stamp.
  lastChestOpen = Countdown::readStamp(world(), prefkey::LastChestOpen);
  if (!ISChestReady()) {
    if (Button* b = ChestButton.get()) b->interactable = false;
  }
}

// More than a query: a ready result also changes the label and schedules DelayHealth, so each
// extra call would schedule it again.
bool Chest::ISChestReady() {
  const double remaining = Countdown::remainingSeconds(world(), prefkey::LastChestOpen, lastChestOpen, msToWait);
  // Exactly 0 seconds left still counts as waiting.
  if (remaining >= 0.0) return false;
  Labels::show(chestTimer.get(), "Refill!");
  invokeAfter(0.2f, [this] { DelayHealth(); });
  return true;
}

void Chest::update() {
  Button* button = ChestButton.get();
  // An unlocked button ends the work here, which keeps the readiness effects from repeating every
  // frame.
  if (!button || button->interactable) return;
  if (ISChestReady()) {
    button->interactable = true;
    return;
  }
  Labels::show(chestTimer.get(),
               Countdown::spaced(Countdown::remainingSeconds(world(), prefkey::LastChestOpen, lastChestOpen, msToWait)));
}

void Chest::ChestClick() {
  show(Panel);
  // The field and the preference are renewed together, so the wait restarts in full.
  lastChestOpen = Countdown::stampNow(world(), prefkey::LastChestOpen);
  if (Button* b = ChestButton.get()) b->interactable = false;
}

void Chest::CloseBtn() { hide(Panel); }

void Chest::DelayHealth() {
  Log::info("HealthChecked");
  // The manager and the bar are each skipped when absent, independently of the other.
  if (GameManager* manager = GameManager::Ginstance.get()) manager->healthCheck = true;
  if (U2* bar = u2.get()) bar->HealthUpdate();
}

void Chest::describe(Describer<Chest>& d) {
  d.field("msToWait", &Chest::msToWait)
      .field("chestTimer", &Chest::chestTimer)
      .field("Panel", &Chest::Panel)
      .field("TimerEvent", &Chest::TimerEvent)
      .field("u2", &Chest::u2)
      .operation("ChestClick", &Chest::ChestClick)
      .operation("CloseBtn", &Chest::CloseBtn)
      .operation("DelayHealth", &Chest::DelayHealth);
}

}  // namespace zq
