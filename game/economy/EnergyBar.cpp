/*
 * Moves energy between the scene's game manager, a bar's own Health and the preference store. A
 * bar copies the manager's value at start, works on that copy, and redraws after a change, which
 * passes on only the fill. The Health value itself goes back when the bar is disabled, except that
 * a refill in the home menu hands it over at once.
 */
#include "game/economy/EnergyBar.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/DeveloperMode.h"
#include "game/flow/GameManager.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void EnergyBar::takeEnergy() {
  // Without a manager Health keeps the value it had.
  if (const GameManager* manager = GameManager::Ginstance.get()) Health = manager->Health;
}

void EnergyBar::redraw() {
  const float fill = Health / 100.0f;
  if (GameManager* manager = GameManager::Ginstance.get()) manager->FillVal = fill;
  if (Image* panel = HealthPanel.get()) panel->setFillAmount(fill);
}

void EnergyBar::saveEnergy() {
  if (GameManager* manager = GameManager::Ginstance.get()) manager->Health = Health;
  PreferenceStore& prefs = world().prefs();
  prefs.writeFloat(prefkey::HealthBar, Health);
  prefs.flush();
}

// The energy must be taken before the cost comes off: 60 becomes 50 and is drawn as a fill of 0.5.
void U1::start() {
  takeEnergy();
  if (Health != 0.0f) {
    Health -= kLevelCost;
    redraw();
  }
}

void U1::HealthUpBar() {
  // The limit is tested before the gain, so 90 goes up to 110 and the next advert adds nothing.
  if (Health >= 100.0f) return;
  Log::info("{} AD watched for Energy", Health);
  Health += kAdvertGain;
  redraw();
}

void U1::describe(Describer<U1>& d) {
  describeBar(d);
  d.operation("HealthUpBar", &U1::HealthUpBar);
}

void U2::start() {
  takeEnergy();
  redraw();
}

void U2::update() {
  if (!DeveloperMode::enabled(world())) return;
  const InputState* input = world().service<InputState>();
  // Only the stored key goes; Health in memory stays, and saveEnergy() writes the key again on
  // disable.
  if (input && input->keyDown(Key::Space)) world().prefs().remove(prefkey::HealthBar);
}

void U2::HealthUpdate() {
  if (Health != 0.0f) return;
  Log::info("HealthChecked2");
  Health = 100.0f;
  if (GameManager* manager = GameManager::Ginstance.get()) manager->Health = Health;
  redraw();
}

void U2::Exit() { Device::of(world()).quit(); }

void U2::describe(Describer<U2>& d) {
  describeBar(d);
  d.operation("HealthUpdate", &U2::HealthUpdate).operation("SaveData", &U2::SaveData).operation("Exit", &U2::Exit);
}

}  // namespace zq
