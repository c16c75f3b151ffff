/*
 * Starts a background load of the scene whose name was stored before this one opened.
 */
#include "game/flow/loadAScene.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void loadAScene::start() { world().scenes().loadSceneAsync(world().prefs().readString(prefkey::SceneToLoad)); }

}  // namespace zq
