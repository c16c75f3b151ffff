/*
 * Runs the countdown as a routine: onEnable starts it, and destruction follows the wait.
 */
#include "game/course/Destroy_Bricks.h"

#include "engine/core/World.h"

namespace zq {

void Destroy_Bricks::onEnable() { startRoutine(removeLater()); }

Routine Destroy_Bricks::removeLater() {
  co_await waitSeconds(kFallTime);
  world().destroy(object());
}

}  // namespace zq
