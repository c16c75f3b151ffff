#include "game/flow/TimedSceneChange.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"

namespace zq {

void TimedSceneChange::physicsStep() {
  if (requested_ || !counting()) return;
  a += kStep;
  if (!due()) return;
  requested_ = true;
  change();
}

void TimedSceneChange::resetTimeScale() { world().time().setTimeScale(1.0f); }

void timoOutChangeScene::change() {
  world().prefs().writeString(prefkey::SceneToLoad, levelToLoad);
  world().scenes().loadScene(scene::LoadAScene);
}

void timeOutChangeSceneWithoutLoad::change() { world().scenes().loadScene(levelToLoad); }

void startPLevelAfterTime::change() { world().scenes().loadScene(world().prefs().readString(prefkey::SceneToLoad)); }

void loadNext::change() { world().scenes().loadScene(world().prefs().readString(prefkey::NextLevel)); }

}  // namespace zq
