/*
 * Runs a gun panel that resumes from the saved CarID and leads on to a level. Waking and stepping
 * both end in showGun, which relies on ID being set beforehand.
 */
#include "game/shooter/selection/VehicleSpawn.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq::Strikeframe {

void VehicleSpawn::awake() {
  PreferenceStore& prefs = world().prefs();
  // Defaults go in before CarID is read, so a first run has them in place.
  gunlist::writeFirstRunDefaults(prefs);
  ID = prefs.readInt(prefkey::CarID);
  showGun();
}

void VehicleSpawn::showGun() {
  spawnPreview();
  showPriceAndName();
  showLockState();
}

void VehicleSpawn::stepAndShow(int delta) {
  step(delta);
  world().prefs().writeInt(prefkey::CarID, ID);
  showGun();
}

void VehicleSpawn::SelectCar() {
  if (!owned()) return;
  // Saved before the load starts, so the next scene can read the choice.
  world().prefs().writeInt(prefkey::CarID, ID);
  show(Loading);
  world().scenes().loadSceneAsync(levelName);
}

void VehicleSpawn::BuyCar() {
  if (buy()) {
    // A failed purchase opens the shop only if the gun is not owned; for an owned gun nothing
    // happens.
    showLockState();
  } else if (!owned()) {
    show(Shop);
  }
}

void VehicleSpawn::describe(Describer<VehicleSpawn>& d) {
  describePanel(d);
  d.field("levelName", &VehicleSpawn::levelName)
      .operation("NextCar", &VehicleSpawn::NextCar)
      .operation("PrevCar", &VehicleSpawn::PrevCar)
      .operation("SelectCar", &VehicleSpawn::SelectCar)
      .operation("BuyCar", &VehicleSpawn::BuyCar);
}

}  // namespace zq::Strikeframe
