/*
 * One check-and-set on a saved per-level flag decides between a log line and the popup.
 */
#include "game/shooter/selection/popUpLoaders_G.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/flow/PrefFlags.h"
#include "game/flow/PrefKeys.h"
#include "game/services/PopUpScript.h"

namespace zq::Strikeframe {

void showNewGunNoticeOnce(World& world, int level) {
  const std::string flag = prefkey::LevelGetGun(level);
  if (PrefFlags::GetBool(world.prefs(), flag)) {
    Log::info("Seen");
    return;
  }
  // Set before the popup is looked up, so the notice is used up even when no popup script exists.
  PrefFlags::SetBool(world.prefs(), flag, true);
  if (PopUpScript* popups = PopUpScript::instance.get()) popups->DialoguePopUp();
}

}  // namespace zq::Strikeframe
