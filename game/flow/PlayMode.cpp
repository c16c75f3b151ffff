/*
 * Reads the saved mode on waking and activates one of two scene roots; the menu side sets that
 * mode through Choose.
 */
#include "game/flow/PlayMode.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void PlayMode::awake() {
  const bool targets = world().prefs().readInt(prefkey::PlayMode) == TargetLevels;
  // The other root is switched off before the chosen one is switched on.
  if (SceneObject* other = (targets ? ballGame : targetGame).get()) other->setActive(false);
  if (SceneObject* chosen = (targets ? targetGame : ballGame).get()) chosen->setActive(true);
}

void PlayMode::Choose(int mode) {
  // Stores one of two values: 1 stays 1, while 2 or -1 becomes 0.
  world().prefs().writeInt(prefkey::PlayMode, mode == TargetLevels ? TargetLevels : BallLevels);
}

void PlayMode::describe(Describer<PlayMode>& d) {
  d.field("ballGame", &PlayMode::ballGame)
      .field("targetGame", &PlayMode::targetGame)
      .operation("Choose", &PlayMode::Choose);
}

}  // namespace zq
