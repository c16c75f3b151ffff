/*
 * Clears the whole preference store in one call, whichever component wrote the keys.
 */
#include "game/flow/PlayerPrefReset.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

namespace zq {

void PlayerPrefReset::ResetPlayerPref() { world().prefs().clear(); }

}  // namespace zq
