/*
 * Compares each button's index with a saved count once, on waking, and switches the button and a
 * tagged object to match.
 */
#include "game/flow/LevelSelector.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

void LevelSelector::awake() {
  const int reached = world().prefs().readInt(prefkey::levelReached, prefkey::levelReachedDefault);
  for (std::size_t index = 0; index < levelButtons.size(); ++index) {
    const int i = static_cast<int>(index);
    Button* button = levelButtons[index].get();
    // With reached 3, indices 0 and 1 open, index 2 matches neither test, and 3 onward close.
    if (i >= reached) {
      if (button) button->setInteractable(false);
      setShown(world().findWithTag("Lock"), true);
    }
    if (i + 1 < reached) {
      if (button) button->setInteractable(true);
      setShown(world().findWithTag("Lock"), false);
    }
  }
}

}  // namespace zq
