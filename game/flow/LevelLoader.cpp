/*
 * Sets up the play scene once, on start, from the stored level index. Popups are only announced
 * through events, so what appears depends on the bindings.
 */
#include "game/flow/LevelLoader.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/Lists.h"
#include "game/flow/PrefFlags.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq {

void LevelLoader::start() {
  PreferenceStore& prefs = world().prefs();
  const int levelId = prefs.readInt(prefkey::LevelID);
  currentLevel = levelId + 1;
  // Hiding all roots first means that whichever ones the scene left active, only the chosen one is
  // shown afterwards.
  for (const Ref<SceneObject>& level : Levels) hide(level);
  setShown(at(Levels, levelId), true);

  // These count from 1, so they match stored indexes 4 and 7.
  if (currentLevel == 5 || currentLevel == 8) {
    if (prefs.readInt(prefkey::RateUsSubmit) == 0) {
      RateUsShowPopup.invoke();
    } else {
      RateUsHidePopup.invoke();
    }
  }
  if (!PrefFlags::GetBool(prefs, prefkey::TutorialAlreadyShown)) {
    // Marked as shown before the event fires, so handlers already see the stored flag.
    PrefFlags::SetBool(prefs, prefkey::TutorialAlreadyShown, true);
    ControlsTutorial.invoke();
  }
}

void LevelLoader::describe(Describer<LevelLoader>& d) {
  d.field("Levels", &LevelLoader::Levels)
      .field("RateUsShowPopup", &LevelLoader::RateUsShowPopup)
      .field("RateUsHidePopup", &LevelLoader::RateUsHidePopup)
      .field("ControlsTutorial", &LevelLoader::ControlsTutorial);
}

}  // namespace zq
