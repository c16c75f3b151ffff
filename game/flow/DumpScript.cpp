/*
 * The request is checked just once, so the manager and its flag must be set before this component
 * starts.
 */
#include "game/flow/DumpScript.h"

#include "engine/log/Log.h"
#include "game/flow/GameManager.h"

namespace zq {

void DumpScript::start() {
  const GameManager* manager = GameManager::Ginstance.get();
  if (!manager || !manager->GunSelect_Shift) return;
  Log::info("Enters");
  if (Button* button = btn.get()) button->press();
}

}  // namespace zq
