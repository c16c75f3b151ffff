// The level list of the home menu, on "LevelID" and "LevelNum": level buttons below
// "LevelNum" are open (lock and advert button hidden, number and selection shown), the first
// closed level offers an advert unlock, and play writes the chosen level to "LevelID" and
// opens the play scene. All lists are indexed by level index; an index beyond a list is
// skipped.
//
// A fresh install has no "LevelNum"; the list then opens the first level for good, so that
// winning it opens the next (the win rule raises "LevelNum" only for the newest open level).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"

namespace zq {

class LevelSelect : public Component {
 public:
  /// The latest list to wake.
  static Ref<LevelSelect> instance;
  /// Not used by the level list.
  static bool isWeaponCheck;

  std::vector<Ref<SceneObject>> Locks;
  std::vector<Ref<Button>> AdsButton;
  std::vector<Ref<SceneObject>> Numbers;
  std::vector<Ref<SceneObject>> Selected;
  std::vector<Ref<Button>> levelButton;
  /// "LevelNum" read at start, and its copy.
  int temp = 0;
  int temp1 = 0;
  Ref<SceneObject> currentMenu;
  /// The advert notice shown while an advert may load.
  Ref<SceneObject> adPolicyHelperImg;
  /// The loading cover (optional).
  Ref<SceneObject> loading;
  /// Play opens `levelName`; otherwise it reopens this scene.
  bool inGarage = false;
  std::string levelName = "Day_Car";
  int adTemp = 0;
  /// Advert unlocks so far, plus the scene's start value: the next unlock opens count + 1.
  int count = 0;
  /// The open level selected last.
  int tempID = 0;

  void awake() override;
  void start() override;

  /// A level button: selects level `id` if it is open.
  void SelectLevel(int id);
  /// The play button.
  void SelectLevelNow();
  /// The level-unlock advert paid out: opens the next closed level.
  void AdWatchUnlockLevel();

  static void describe(Describer<LevelSelect>& d);

 private:
  Routine playSelected();
  void open(int index);
};

}  // namespace zq
