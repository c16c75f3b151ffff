/*
 * Works out the highest open level from the stored level statuses, once at start, and sets the
 * lock images to match.
 */
#include "game/flow/level_lock_unlock.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

namespace {
constexpr int kLevels = 10;
}

// `level` counts from 1 and must lie in 1 to 10, as the index is not checked.
const Ref<SceneObject>& level_lock_unlock::lockImage(int level) const {
  const Ref<SceneObject>* images[kLevels] = {&img1, &img2, &img3, &img4, &img5, &img6, &img7, &img8, &img9, &img10};
  return *images[level - 1];
}

void level_lock_unlock::start() {
  PreferenceStore& prefs = world().prefs();
  // Level 1 is open whatever the statuses say.
  prefs.writeInt(prefkey::level, 1);
  // There is no early exit, so the highest mark wins and gaps do not matter. With levels 2 and 5
  // marked, the first pass hides images 1-3 and the second hides 1-6, leaving "level" at 6. The
  // loop ends at 9 because level 10 opens nothing further. With no mark, the images stay as the
  // scene set them.
  for (int n = 1; n < kLevels; ++n) {
    if (prefs.readString(prefkey::levelStatus(n)) != prefkey::levelStatusUnlock) continue;
    prefs.writeInt(prefkey::level, n + 1);
    for (int image = 1; image <= kLevels; ++image) setShown(lockImage(image), image > n + 1);
  }
}

void level_lock_unlock::describe(Describer<level_lock_unlock>& d) {
  d.field("LevelButton", &level_lock_unlock::LevelButton)
      .field("img1", &level_lock_unlock::img1)
      .field("img2", &level_lock_unlock::img2)
      .field("img3", &level_lock_unlock::img3)
      .field("img4", &level_lock_unlock::img4)
      .field("img5", &level_lock_unlock::img5)
      .field("img6", &level_lock_unlock::img6)
      .field("img7", &level_lock_unlock::img7)
      .field("img8", &level_lock_unlock::img8)
      .field("img9", &level_lock_unlock::img9)
      .field("img10", &level_lock_unlock::img10);
}

}  // namespace zq
