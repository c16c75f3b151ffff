/*
 * Prints the constructor's copy, which later changes to GameManager::LevelCount do not affect.
 */
#include "game/flow/LevelManager.h"

#include "engine/log/Log.h"

namespace zq {

void LevelManager::LevelManage() { Log::info("{}", levelCount_); }

}  // namespace zq
