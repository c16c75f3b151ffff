/*
 * Runs the shared countdown and the scene change each kind ends with. The physics step advances
 * the counter, asks the virtual `due`, and calls the virtual `change` once. Several kinds pass
 * their target through the "SceneToLoad" preference.
 */
#include "game/flow/TimedSceneChange.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/SceneNames.h"
#include "game/flow/Show.h"

namespace zq {

void TimedSceneChange::physicsStep() {
  if (requested_ || !counting()) return;
  a += kStep;
  if (!due()) return;
  requested_ = true;
  change();
}

void TimedSceneChange::resetTimeScale() { world().time().setTimeScale(1.0f); }

// Overrides whatever counter and flag values the scene file gave, so the fade waits for a button.
void FadeOutSceneChange::start() {
  a = 0.0f;
  startCounting = false;
}

// A press during the fade replaces the target and replays the sound, but the counter runs on.
void FadeOutSceneChange::leaveFor(std::string_view sceneName) {
  world().prefs().writeString(prefkey::SceneToLoad, sceneName);
  show(fade);
  startCounting = true;
  if (AudioSource* sound = object().getComponent<AudioSource>()) sound->play();
}

void FadeOutSceneChange::change() {
  world().scenes().loadScene(world().prefs().readString(prefkey::SceneToLoad));
}

void timoOutChangeScene::change() {
  // Written before the loader scene opens, because loadAScene reads it in its start.
  world().prefs().writeString(prefkey::SceneToLoad, levelToLoad);
  world().scenes().loadScene(scene::LoadAScene);
}

void timeOutChangeSceneWithoutLoad::change() { world().scenes().loadScene(levelToLoad); }

void startPLevelAfterTime::change() { world().scenes().loadScene(world().prefs().readString(prefkey::SceneToLoad)); }

void loadNext::change() { world().scenes().loadScene(world().prefs().readString(prefkey::NextLevel)); }

}  // namespace zq
