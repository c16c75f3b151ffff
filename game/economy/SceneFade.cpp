/*
 * Runs a fade countdown whose state lives in the calling component and is passed in by reference.
 * The scene name is read only when the count ends, so callers must store it before then.
 */
#include "game/economy/SceneFade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void SceneFade::begin(SceneObject* overlay, bool& counting, float& counter) {
  if (overlay) overlay->setActive(true);
  counting = true;
  counter = 0.0f;
}

void SceneFade::step(Component& owner, bool& counting, float& counter) {
  if (!counting) return;
  counter += 0.02f;
  if (counter < 1.0f) return;
  // Cleared before the load so that later steps return early.
  counting = false;
  World& world = owner.world();
  world.scenes().loadScene(world.prefs().readString(prefkey::SceneToLoad));
}

}  // namespace zq
