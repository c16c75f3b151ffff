/*
 * Drives the special-gun tab by keeping ID, the saved index and the widgets in step. Opening the
 * tab loads ID from the preferences; stepping changes it, saves it and rebuilds the preview.
 * Price, name and ownership are all looked up from ID, so it must be set before they are shown.
 */
#include "game/shooter/selection/ExtraGunPanel.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq::Strikeframe {

void SpecialVehicleSelect::start() {
  GunPanel::start();
  PreferenceStore& prefs = world().prefs();
  gunlist::writeFirstRunDefaults(prefs);
  ID = prefs.readInt(prefkey::CarHD);
  showPrice(vehiclePriceText.get(), price(ID));
  showLockState();
}

void SpecialVehicleSelect::stepAndShow(int delta) {
  // ID is clamped here, before it is saved: with four entries, a step on from 3 stays at 3.
  step(delta);
  world().prefs().writeInt(prefkey::CarHD, ID);
  spawnPreview();
  showLockState();
  showPriceAndName();
}

void SpecialVehicleSelect::SelectCar() {
  if (owned()) world().prefs().writeInt(prefkey::CarHD, ID);
}

void SpecialVehicleSelect::BuyCar() {
  // A refused purchase leaves ownership as it was, so the widgets need no refresh.
  if (buy()) showLockState();
}

void SpecialVehicleSelect::describe(Describer<SpecialVehicleSelect>& d) {
  describePanel(d);
  d.field("firstGun", &SpecialVehicleSelect::firstGun)
      .operation("NextCar", &SpecialVehicleSelect::NextCar)
      .operation("PrevCar", &SpecialVehicleSelect::PrevCar)
      .operation("SelectCar", &SpecialVehicleSelect::SelectCar)
      .operation("BuyCar", &SpecialVehicleSelect::BuyCar)
      .operation("InstaWeapons", &SpecialVehicleSelect::InstaWeapons);
}

}  // namespace zq::Strikeframe
