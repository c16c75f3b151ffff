/*
 * Raises a flag on the current game manager; without a manager the press does nothing.
 */
#include "game/flow/SceneScript.h"

#include "game/flow/GameManager.h"

namespace zq {

void SceneScript::SceneChange_toGunSelection() {
  if (GameManager* manager = GameManager::Ginstance.get()) manager->GunSelect_Shift = true;
}

}  // namespace zq
