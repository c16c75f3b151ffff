// The scene's game manager, one per scene that has one and reached through Ginstance: the
// diamond wallet label, the energy value the energy bars share, the shooter's pause flag, the
// request to open the gun selection, and the play and rate buttons of the home menu.
//
// The first manager to wake while Ginstance is empty takes the place; a second one in the same
// scene destroys its own object. The manager does not outlive its scene: the next scene's
// manager takes over once this one is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/flow/NumberLabel.h"

namespace zq {

class GameManager : public Component {
 public:
  static Ref<GameManager> Ginstance;
  /// The level id last passed to the level list's selection; copied by level managers.
  static int LevelCount;

  /// Energy shared with the energy bars (100 is full).
  float Health = 100.0f;
  /// Energy bar fill fraction.
  float FillVal = 0.0f;
  /// Set by the chest when its timer runs out.
  bool healthCheck = false;
  /// The menu's relay opens the gun selection when it starts.
  bool GunSelect_Shift = false;
  /// Pause flag of the shooter's level timer.
  bool Pause1 = false;
  /// The scene's audio listener object.
  Ref<SceneObject> audioListner;
  /// Shows the "Diamond" wallet.
  Ref<Text> scoreText;
  /// "Diamond" read at start.
  int CurrentCoinsAmount = 0;

  /// The app's page in the store.
  static constexpr const char* kStorePage = "market://details?id=com.Obrin.Zarnquill";

  void awake() override;
  void start() override;
  void update() override;

  /// Opens the play scene (build index 1).
  void OnPlayButtonClicked();
  /// Opens the app's store page.
  void PressRateBtn();

  static void describe(Describer<GameManager>& d);

 private:
  NumberLabel diamonds_;
};

}  // namespace zq
