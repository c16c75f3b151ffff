/*
 * Asks the device layer to quit, then logs that the game is closing.
 */
#include "game/flow/ExitManager.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"

namespace zq {

void ExitManager::QuitGame() {
  Device::of(world()).quit();
  Log::info("GameIsClosing");
}

}  // namespace zq
