/*
 * Keeps one manager reachable through a static reference and mirrors the stored wallet to a label.
 * The balance itself lives in the preference store, which update reads every frame, so wallet
 * changes made elsewhere reach the label without a call to this class.
 */
#include "game/flow/GameManager.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"

namespace zq {

Ref<GameManager> GameManager::Ginstance;
int GameManager::LevelCount = 0;

void GameManager::awake() {
  // Cleared on waking, overriding any value the scene gave the field.
  Pause1 = false;
  if (!Ginstance) {
    Ginstance = this;
  } else {
    // Destroys the whole object, including other components on it, and leaves Ginstance pointing
    // at the first manager.
    world().destroy(object());
  }
}

void GameManager::start() {
  PreferenceStore& prefs = world().prefs();
  CurrentCoinsAmount = prefs.readInt(prefkey::Diamond);
  // Writing the value back leaves the key present in the store even on a first run.
  prefs.writeInt(prefkey::Diamond, CurrentCoinsAmount);
}

void GameManager::update() {
  diamonds_.show(scoreText.get(), world().prefs().readInt(prefkey::Diamond));
}

void GameManager::OnPlayButtonClicked() { world().scenes().loadScene(scene::kPlaySceneIndex); }

void GameManager::PressRateBtn() { Device::of(world()).openUrl(kStorePage); }

void GameManager::describe(Describer<GameManager>& d) {
  d.field("Health", &GameManager::Health)
      .field("FillVal", &GameManager::FillVal)
      .field("healthCheck", &GameManager::healthCheck)
      .field("GunSelect_Shift", &GameManager::GunSelect_Shift)
      .field("Pause1", &GameManager::Pause1)
      .field("audioListner", &GameManager::audioListner)
      .field("scoreText", &GameManager::scoreText)
      .operation("OnPlayButtonClicked", &GameManager::OnPlayButtonClicked)
      .operation("PressRateBtn", &GameManager::PressRateBtn);
}

}  // namespace zq
