/*
 * Reads the saved roof number once and compares it with every index as a signed int, so -1 matches
 * none.
 */
#include "game/shooter/selection/T_Roof1.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"

namespace zq::Strikeframe {

void T_Roof1::start() {
  const int chosen = world().prefs().readInt(prefkey::RoofID(carHD));
  for (std::size_t i = 0; i < roofs.size(); ++i) setShown(roofs[i], static_cast<int>(i) == chosen);
}

}  // namespace zq::Strikeframe
