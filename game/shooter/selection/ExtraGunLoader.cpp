/*
 * Fills in a special gun on waking only when the world has none, using the saved index to pick the
 * template.
 */
#include "game/shooter/selection/ExtraGunLoader.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/course/FogChange.h"
#include "game/flow/PrefKeys.h"
#include "game/shooter/levels/GunTags.h"
#include "game/shooter/selection/GunShowroom.h"

namespace zq::Strikeframe {

void SpecialVehicleLoader::awake() {
  if (!guntag::present(world(), guntag::SpecialPlayer)) {
    // An index outside the list or an empty slot gives null, and nothing is spawned.
    if (const TemplateRef* gun = gunlist::entry(vehicles, world().prefs().readInt(prefkey::CarHD))) {
      world().instantiate(*gun->target, transform().position(), transform().rotation());
    }
  }
  setRandomFogColour(world());
}

}  // namespace zq::Strikeframe
