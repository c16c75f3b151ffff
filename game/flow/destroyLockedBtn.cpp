/*
 * Removes the lock overlay at start when enough levels are passed, and watches for the reset keys
 * on every update.
 */
#include "game/flow/destroyLockedBtn.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void destroyLockedBtn::start() {
  // With `levelToUnlock` 3, the overlay stays at 2 and goes at 3.
  if (world().prefs().readInt(prefkey::LevelPassed) >= levelToUnlock) world().destroy(object());
}

void destroyLockedBtn::update() {
  const InputState* input = world().service<InputState>();
  if (input && input->key(Key::Space) && input->key(Key::R)) world().prefs().writeInt(prefkey::LevelPassed, 0);
}

}  // namespace zq
