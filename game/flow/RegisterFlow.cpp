/*
 * Fills the global component registry with the components of scene flow, level selection and the
 * tutorial. Each entry ties a C++ type to the string key by which scene files refer to it, and the
 * key repeats the class name letter for letter. The function only adds entries; the components run
 * later, once a scene creates them. It therefore has to run before a scene that uses one of these
 * keys is loaded.
 */
#include "game/flow/RegisterFlow.h"

#include "engine/core/TypeRegistry.h"
#include "game/flow/ChapterActive.h"
#include "game/flow/DumpScript.h"
#include "game/flow/ExitManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelProgression.h"
#include "game/flow/LevelSelect.h"
#include "game/flow/LevelSelector.h"
#include "game/flow/Level_Controller.h"
#include "game/flow/LoadingBar.h"
#include "game/flow/MainMenu.h"
#include "game/flow/MenuCamera.h"
#include "game/flow/NextScene.h"
#include "game/flow/Pause.h"
#include "game/flow/PlayMode.h"
#include "game/flow/PlayerPrefReset.h"
#include "game/flow/ReturnScene.h"
#include "game/flow/SceneScript.h"
#include "game/flow/Statistics.h"
#include "game/flow/SwipeDetector.h"
#include "game/flow/TimedSceneChange.h"
#include "game/flow/destroyLockedBtn.h"
#include "game/flow/escapeToLoadScene.h"
#include "game/flow/firstTimeGraphics.h"
#include "game/flow/introScript.h"
#include "game/flow/level_lock_unlock.h"
#include "game/flow/loadAScene.h"
#include "game/flow/startMenu.h"
#include "game/flow/tutorial.h"
#include "game/flow/tutorialText.h"

namespace zq {

// A component class added to this group needs an include above and one line here. The key is a
// plain string, so renaming a class in C++ does not rename it, and a changed key no longer matches
// scenes saved with the former one.
void registerFlowComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  // Scene flow.
  r.add<introScript>("introScript");
  r.add<firstTimeGraphics>("firstTimeGraphics");
  r.add<startMenu>("startMenu");
  r.add<loadAScene>("loadAScene");
  r.add<LoadingBar>("LoadingBar");
  // This type and the next three share one header, game/flow/TimedSceneChange.h. Their common base
  // has no entry because it is abstract: each kind supplies its own `change`.
  r.add<loadNext>("loadNext");
  r.add<timoOutChangeScene>("timoOutChangeScene");
  r.add<timeOutChangeSceneWithoutLoad>("timeOutChangeSceneWithoutLoad");
  r.add<startPLevelAfterTime>("startPLevelAfterTime");
  r.add<escapeToLoadScene>("escapeToLoadScene");
  r.add<ReturnScene>("ReturnScene");
  r.add<MainMenu>("MainMenu");
  r.add<ExitManager>("ExitManager");
  r.add<Pause>("Pause");
  r.add<PlayerPrefReset>("PlayerPrefReset");
  r.add<MenuCamera>("MenuCamera");
  r.add<Level_Controller>("Level_Controller");
  r.add<SceneScript>("SceneScript");
  r.add<DumpScript>("DumpScript");
  r.add<NextScene>("NextScene");
  r.add<GameManager>("GameManager");
  // Level selection.
  r.add<LevelSelect>("LevelSelect");
  r.add<LevelLoader>("LevelLoader");
  r.add<PlayMode>("PlayMode");
  r.add<LevelProgression>("LevelProgression");
  r.add<ChapterActive>("ChapterActive");
  r.add<destroyLockedBtn>("destroyLockedBtn");
  r.add<LevelSelector>("LevelSelector");
  r.add<level_lock_unlock>("level_lock_unlock");
  r.add<Statistics>("Statistics");
  r.add<LevelManager>("LevelManager");
  // Tutorial.
  r.add<tutorial>("tutorial");
  r.add<tutorialText>("tutorialText");
  r.add<SwipeDetector>("SwipeDetector");
}

}  // namespace zq
