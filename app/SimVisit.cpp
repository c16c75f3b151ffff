/*
 * Drives the game's world through one hub visit and then any levels, frame by frame, as a player
 * would. Each action looks up a live button by its binding, presses it and runs enough frames for
 * the game to react before the next press. Wallet changes are measured by reading the preference
 * store before and after an action, and the results gather in the shared SimStats. The hub actions
 * need the hub scene loaded, so levels come last.
 */
#include "app/SimVisit.h"

#include <limits>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ball/BallController.h"
#include "game/economy/Countdown.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/EnergyBar.h"
#include "game/economy/EnergyTimer.h"
#include "game/economy/FortuneWheelManager.h"
#include "game/flow/PrefKeys.h"

namespace zq {
namespace {

// An input script that starts at a given world frame, so a level played in the middle of a
// simulation reads its script from its own first frame.
class ShiftedInput : public InputSource {
 public:
  // firstFrame must be at least 1, since 0 would wrap around in the unsigned subtraction. The
  // script is held by reference and has to outlive this object.
  ShiftedInput(ScriptedInput& script, std::uint64_t firstFrame) : script_(script), before_(firstFrame - 1) {}
  void collect(std::uint64_t frame, std::vector<InputEvent>& out) override {
    // With firstFrame 501, before_ is 500: world frame 500 yields nothing and world frame 501
    // reads the script's frame 1.
    if (frame > before_) script_.collect(frame - before_, out);
  }

 private:
  ScriptedInput& script_;
  std::uint64_t before_;
};

// Seconds of game time a spin may take at most before the simulator gives up on it.
constexpr float kSpinTimeout = 10.0f;

}  // namespace

void SimVisit::frame() {
  // The clock moves before the frame runs, so components that read it see the time at the end of
  // this step. The cast drops any fraction of a tick.
  world_.clock().advance(static_cast<Ticks>(static_cast<double>(dt_) * kTicksPerSecond));
  world_.frame(dt_);
}

void SimVisit::run(float seconds) {
  // The frame count rounds up: 0.6 seconds at a dt_ of 0.25 runs three frames, at t = 0, 0.25 and
  // 0.5. dt_ must be positive or the loop never ends.
  for (float t = 0.0f; t < seconds; t += dt_) frame();
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more at the end, so one met by the very last frame still counts.
template <class Done>
bool SimVisit::runUntil(Done done, float seconds) {
  for (float t = 0.0f; t < seconds; t += dt_) {
    if (done()) return true;
    frame();
  }
  return done();
}

// Only the net change is seen: a gain of 50 and a cost of 20 inside one action are booked as
// income of 30. Calls must not be nested, or the inner change would be booked twice.
template <class Action>
void SimVisit::booked(const char* source, Action action) {
  PreferenceStore& prefs = world_.prefs();
  const std::int64_t diamond = prefs.readInt(prefkey::Diamond);
  const std::int64_t total = prefs.readInt(prefkey::TotalDiamond);
  action();
  stats_.book("Diamond", source, prefs.readInt(prefkey::Diamond) - diamond);
  stats_.book("TotalDiamond", source, prefs.readInt(prefkey::TotalDiamond) - total);
}

std::vector<Button*> SimVisit::buttons(std::string_view component, std::string_view operation) const {
  std::vector<Button*> found;
  for (Button* b : world_.findObjectsOfType<Button>()) {
    if (!b->isInteractable()) continue;
    for (const EventBinding& binding : b->onClick.bindings()) {
      if (binding.type && binding.operation && binding.type->name == component && binding.operation->name == operation) {
        found.push_back(b);
        // One match is enough; going on could list a button twice when two of its bindings fit.
        break;
      }
    }
  }
  return found;
}

Button* SimVisit::button(std::string_view component, std::string_view operation) const {
  const std::vector<Button*> found = buttons(component, operation);
  return found.empty() ? nullptr : found.front();
}

// True means only that a button was found and pressed, not that the game accepted it. Callers that
// need to know check the game's state afterwards, as spin does with _isStarted.
bool SimVisit::press(std::string_view component, std::string_view operation) {
  Button* b = button(component, operation);
  if (b) b->press();
  return b != nullptr;
}

void SimVisit::setPanel(std::string_view name, bool shown) {
  for (Button* b : world_.findObjectsOfType<Button>()) {
    if (!b->isInteractable()) continue;
    for (const EventBinding& binding : b->onClick.bindings()) {
      const SceneObject* target = binding.target.get();
      // The panel is recognised by the binding's target name and its boolean argument, so the show
      // and hide buttons differ only in that flag. Without a match nothing is pressed and no frame
      // runs.
      if (binding.objectCall && target && target->name() == name && binding.argument.boolValue == shown) {
        b->press();
        frame();
        return;
      }
    }
  }
}

bool SimVisit::run() {
  if (!world_.scenes().loadNow(player_.hub)) return false;
  ++stats_.counts.visits;
  // The listeners go in before the first frames below, so a timer that finishes during them is
  // counted. They capture this, so the visit must still exist whenever such an event fires.
  for (EnergyTimer* timer : world_.findObjectsOfType<EnergyTimer>(true)) {
    timer->TimerEvent.addListener([this] { ++stats_.counts.energyTimerDone; });
  }
  booked("other", [this] { run(0.1f); });  // every component starts
  if (player_.claimDaily) claimDaily();
  if (player_.openChest) openChest();
  if (player_.freeSpin) freeSpins();
  // A negative threshold switches paid spins off, while 0 allows them at any balance that is not
  // negative.
  if (player_.paidSpinsWhileAtLeast >= 0) paidSpins();
  if (player_.refillEnergy) refillEnergy();
  if (player_.buyCheapestSkin) buyCheapestSkin();
  booked("other", [this] { run(player_.lingerSeconds); });
  // The hub's value has to be read before playLevels loads the level scene.
  if (const U2* bar = world_.findObjectOfType<U2>()) stats_.hubEnergy = bar->Health;
  if (player_.levels > 0) playLevels();
  world_.sendAppPause(true);  // the player leaves: the store is saved
  return true;
}

void SimVisit::claimDaily() {
  setPanel("DailyPanel", true);
  const std::vector<Button*> cards = buttons("DailyRewardsManager", "ClaimPrize");
  if (cards.empty()) {
    setPanel("DailyPanel", false);
    return;
  }
  booked("daily", [&] {
    const std::int64_t before = world_.prefs().readInt(prefkey::Diamond);
    // The index must stay below the number of cards, so this relies on range leaving out its upper
    // bound.
    cards[static_cast<std::size_t>(choices_.range(0, static_cast<int>(cards.size())))]->press();
    run(3.1f);  // the card turns, then the claim popup opens
    if (press("DailyRewardsManager", "OnClaimClicked")) {
      ++stats_.counts.dailyClaims;
      run(3.2f);  // the coins fly and the popup closes
    }
    // The same diamonds are also booked to "daily" by the enclosing call; this is a separate total
    // for the summary's daily section.
    stats_.dailyDiamonds += world_.prefs().readInt(prefkey::Diamond) - before;
  });
  setPanel("DailyPanel", false);
}

void SimVisit::openChest() {
  if (!press("Chest", "ChestClick")) return;
  ++stats_.counts.chestOpened;
  run(0.5f);
  press("Chest", "CloseBtn");
}

bool SimVisit::spin(bool paid) {
  FortuneWheelManager* wheel = world_.findObjectOfType<FortuneWheelManager>();
  if (!wheel) return false;
  // Stamp and time are taken before the press, so the wait is judged by the state in which the
  // player found the wheel.
  const Ticks stamp = Countdown::readStamp(world_, prefkey::LastSpinOpen);
  const Ticks now = world_.clock().now();
  bool started = false;
  // The press and the prize are booked in two separate calls, so a price taken at the press and a
  // prize paid at the claim show up as spending and income instead of cancelling out.
  booked(paid ? "wheel_paid" : "wheel_free", [&] {
    started = press("FortuneWheelManager", paid ? "CoinWheel" : "TurnWheel") && wheel->_isStarted;
  });
  if (!started) return false;
  // A free spin that came back by its wait (not by 225 or an advert): how long it stood ready.
  const double ready = static_cast<double>(stamp) + static_cast<double>(wheel->MstoWait) * kTicksPerMillisecond;
  // The difference is in ticks and ends up in hours: a spin taken 90 minutes after it was ready
  // adds 1.5. A zero stamp gives no start to measure from.
  if (!paid && stamp != 0 && static_cast<double>(now) >= ready) {
    stats_.readyToTakenHours.push_back((static_cast<double>(now) - ready) / static_cast<double>(kTicksPerSecond) / 3600.0);
  }
  booked(paid ? "wheel_paid" : "wheel_free", [&] {
    runUntil([wheel] { return !wheel->_isStarted; }, kSpinTimeout);
    frame();  // the buttons come back a frame after the wheel stops
    const int sector = wheel->lastSector();
    // The free-spin sector records 0 whatever CoinAmount holds. It still counts as a spin, so
    // prizes of 0 and 50 make a mean of 25.
    stats_.spin(paid, sector, sector == FortuneWheelManager::kFreeSpinSector ? 0 : FortuneWheelManager::CoinAmount);
    press("FortuneWheelManager", "ClaimCoins");
    frame();
  });
  return true;
}

void SimVisit::freeSpins() {
  setPanel("WheelPanel", true);
  // A free spin that lands on 225 gives the next one at once.
  while (spin(false)) {
  }
  setPanel("WheelPanel", false);
}

void SimVisit::paidSpins() {
  setPanel("WheelPanel", true);
  // Only paid spins move the counter. With a limit of 3, a second paid spin that wins a free one
  // leads to paid, paid, free, paid: four spins in all. The balance is checked again before each
  // round, and a player who takes no free spins stops at the first refused paid one.
  for (int paid = 0; paid < player_.paidSpinsPerVisit;) {
    if (world_.prefs().readInt(prefkey::Diamond) < player_.paidSpinsWhileAtLeast) break;
    if (spin(true)) {
      ++paid;
      continue;
    }
    // The paid button waits while a free spin is ready (225 gave one): take it first.
    if (!player_.freeSpin || !spin(false)) break;
  }
  setPanel("WheelPanel", false);
}

void SimVisit::refillEnergy() {
  setPanel("EnergyPanel", true);
  if (press("EnergyTimer", "RefillBtn")) {
    ++stats_.counts.energyRefills;
    run(0.5f);
  }
  setPanel("EnergyPanel", false);
}

void SimVisit::buyCheapestSkin() {
  booked("skins", [this] {
    press("SkinChange", "OnClickBtn");
    run(0.5f);
    Customize_Ball* cheapest = nullptr;
    const int wallet = world_.prefs().readInt(prefkey::Diamond);
    for (Customize_Ball* entry : world_.findObjectsOfType<Customize_Ball>()) {
      if (entry->buyed || entry->BuyAmount > wallet || !entry->button || !entry->button->isInteractable()) continue;
      // The strict comparison keeps the first of equally cheap skins: among prices 30, 20 and 20
      // the first 20 wins.
      if (!cheapest || entry->BuyAmount < cheapest->BuyAmount) cheapest = entry;
    }
    if (cheapest) {
      cheapest->button->press();
      // buyed is read straight after the press, before another frame runs, so only a purchase
      // completed within the press is counted.
      stats_.counts.skinsBought += cheapest->buyed ? 1 : 0;
      run(0.2f);
    }
    press("SkinChange", "OnExitBtn");
    run(0.5f);
  });
}

void SimVisit::playLevels() {
  InputSystem& input = InputSystem::install(world_);
  for (int level = 0; level < player_.levels; ++level) {
    // The script is loaded afresh for each level. A failure here or in the scene load ends the
    // remaining levels, but run still goes on to pause the app.
    ScriptedInput script;
    std::string error;
    if (!script.loadFile(player_.levelInput, error)) {
      Log::error("economy simulator: {}", error);
      return;
    }
    if (!world_.scenes().loadNow(player_.levelScene)) return;
    // The script plays to its last event and a second more, as a headless run does.
    const int frames = static_cast<int>(script.lastFrame()) + static_cast<int>(1.0f / dt_);
    ShiftedInput shifted(script, world_.time().frameCount() + 1);
    input.setSource(&shifted);
    booked("levels", [&] {
      for (int i = 0; i < frames; ++i) frame();
    });
    // shifted lives on this iteration's stack, so the input system must let go of it before the
    // scope ends. The cast picks the raw-pointer overload, as a bare nullptr would also fit the
    // owning one.
    input.setSource(static_cast<InputSource*>(nullptr));
    ++stats_.counts.levelsPlayed;
    // Each level overwrites this value, so the last level with such a bar decides it.
    if (const U1* bar = world_.findObjectOfType<U1>()) stats_.levelEnergy = bar->Health;
    const BallController* ball = world_.findObjectOfType<BallController>(true);
    stats_.counts.levelsWon += ball && ball->levelWon() ? 1 : 0;
  }
}

}  // namespace zq
