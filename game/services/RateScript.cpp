/*
 * Closes the rate panel by a timed routine on certain levels, and sends both rate buttons to the
 * store page.
 */
#include "game/services/RateScript.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void RateScript::start() {
  const int level = world().prefs().readInt(prefkey::LevelID);
  // Levels 4, 8 and 12 pass. Zero needs its own test, because 0 % 4 is also 0.
  if (level != 0 && level % 4 == 0) {
    closing_ = true;
    startRoutine(closeAfterASecond());
  }
}

Routine RateScript::closeAfterASecond() {
  co_await waitSeconds(1.0f);
  // Resolved after the wait, since the panel may have been destroyed during that second.
  if (SceneObject* panel = rateusPanel.get()) panel->setActive(false);
}

void RateScript::PressRateBtn() { Device::of(world()).openStorePage(); }

void RateScript::describe(Describer<RateScript>& d) {
  d.field("rateusPanel", &RateScript::rateusPanel).operation("PressRateBtn", &RateScript::PressRateBtn);
}

void RateGame::PressRateBtn() { Device::of(world()).openStorePage(); }

void RateGame::describe(Describer<RateGame>& d) { d.operation("PressRateBtn", &RateGame::PressRateBtn); }

}  // namespace zq
