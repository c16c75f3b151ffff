/*
 * Reads the saved level count at start, opens that many entries across the parallel lists, and
 * makes the advert button at the next index usable. Selecting a level keeps its index in memory
 * only; the play routine later writes it to the preference store and then loads a scene. awake has
 * to run before start, because it disables every advert button and start enables one of them
 * again.
 */
#include "game/flow/LevelSelect.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Lists.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

Ref<LevelSelect> LevelSelect::instance;
bool LevelSelect::isWeaponCheck = false;

namespace {

void setInteractable(Button* button, bool on) {
  if (button) button->setInteractable(on);
}

}  // namespace

void LevelSelect::awake() {
  instance = this;
  for (const Ref<Button>& b : AdsButton) setInteractable(b.get(), false);
}

void LevelSelect::start() {
  PreferenceStore& prefs = world().prefs();
  // Written to the store, not just assumed here, so that the read-and-add in AdWatchUnlockLevel
  // also starts from 1 on a fresh install.
  if (!prefs.contains(prefkey::LevelNum)) prefs.writeInt(prefkey::LevelNum, 1);
  temp = temp1 = prefs.readInt(prefkey::LevelNum);
  setInteractable(at(AdsButton, count), false);
  // With temp 3, indices 0, 1 and 2 open and advert button 3 becomes usable.
  for (int i = 0; i < temp; ++i) {
    hide(refAt(Locks, i));
    setShown(at(AdsButton, i), false);
    open(i);
    setInteractable(at(AdsButton, temp), true);
  }
}

void LevelSelect::open(int index) {
  setInteractable(at(levelButton, index), true);
  show(refAt(Numbers, index));
  show(refAt(Selected, index));
}

void LevelSelect::SelectLevel(int id) {
  GameManager::LevelCount = id;
  // With temp 3, ids 0 to 2 pass, while 3 returns here and leaves tempID as it was.
  if (id >= temp) return;
  tempID = id;
  open(id);
}

void LevelSelect::SelectLevelNow() { startRoutine(playSelected()); }

Routine LevelSelect::playSelected() {
  if (Device::of(world()).networkReachable()) show(adPolicyHelperImg);
  // Gives the notice one frame before the loading cover takes its place.
  co_await nextFrame();
  hide(adPolicyHelperImg);
  show(loading);
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::LevelID, tempID);
  // Builds on the value written just above: tempID 2 with count 0 stores 2.
  prefs.writeInt(prefkey::LevelID, prefs.readInt(prefkey::LevelID) + count);
  if (inGarage) {
    world().scenes().loadScene(levelName);
  } else {
    world().scenes().reload();
  }
}

void LevelSelect::AdWatchUnlockLevel() {
  // Raised first, so the lines below work on the new index: from count 0, level 1 opens and advert
  // button 2 becomes usable.
  count += 1;
  setShown(at(AdsButton, count), false);
  setInteractable(at(AdsButton, count + 1), true);
  hide(refAt(Locks, count));
  open(count);
  PreferenceStore& prefs = world().prefs();
  // Saves the unlock, so start opens one more level on the next visit.
  prefs.writeInt(prefkey::LevelNum, prefs.readInt(prefkey::LevelNum) + 1);
}

void LevelSelect::describe(Describer<LevelSelect>& d) {
  d.field("Locks", &LevelSelect::Locks)
      .field("AdsButton", &LevelSelect::AdsButton)
      .field("Numbers", &LevelSelect::Numbers)
      .field("Selected", &LevelSelect::Selected)
      .field("levelButton", &LevelSelect::levelButton)
      .field("currentMenu", &LevelSelect::currentMenu)
      .field("adPolicyHelperImg", &LevelSelect::adPolicyHelperImg)
      .field("loading", &LevelSelect::loading)
      .field("inGarage", &LevelSelect::inGarage)
      .field("levelName", &LevelSelect::levelName)
      .field("adTemp", &LevelSelect::adTemp)
      .field("count", &LevelSelect::count)
      .operation("SelectLevel", &LevelSelect::SelectLevel)
      .operation("SelectLevelNow", &LevelSelect::SelectLevelNow)
      .operation("AdWatchUnlockLevel", &LevelSelect::AdWatchUnlockLevel);
}

}  // namespace zq
