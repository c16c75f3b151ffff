/*
 * Writes the wallet balance to the label on start; nothing here runs per frame, so later purchases
 * leave the caption unchanged.
 */
#include "game/economy/showDiamond.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"
#include "game/flow/PrefKeys.h"

namespace zq {

void showDiamond::start() {
  Labels::showNumber(object().getComponent<Text>(), world().prefs().readInt(prefkey::TotalDiamond), "Diamond: ");
}

}  // namespace zq
