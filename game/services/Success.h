// The play scene's level-complete panel: it reports the level's start to analytics when the
// scene starts, and its buttons go on to the next level (ending a lent skin and showing an
// interstitial), play the level again or leave for the garage. The first one created is
// `instance`.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class MediationAdManager;

class Success : public Component {
 public:
  static Ref<Success> instance;

  /// The scene Exit opens.
  std::string garageName = "Garage";
  /// Found by type at start.
  Ref<MediationAdManager> mediationAdManager;
  /// "LevelID" when the scene started: the level the events name.
  int currentLevel = 0;
  bool onceTried = false;  // not used

  void awake() override;
  void start() override;

  /// The next level: "LevelID" + 1 and the scene again; a lent skin ends here.
  void Continue();
  void Retry();
  void Exit();
  /// Belongs to the vehicle screens; the ball game has no helper to toggle.
  void ActiveHelper() {}

  static void describe(Describer<Success>& d);
};

}  // namespace zq
