/*
 * Passes the cursor lock setting to the player's mouse look, both for result panels and for
 * LevelPause, which also takes the cursor back through it.
 */
#include "game/shooter/levels/ReleaseCursor.h"

#include "engine/core/World.h"
#include "engine/input/TouchControls.h"
#include "game/shooter/player/FPController.h"

namespace zq::Strikeframe {

void lookHoldsCursor(World& world, bool holds) {
  if (FPController* player = world.findObjectOfType<FPController>()) {
    player->MouseLook().SetCursorLock(holds, TouchControls::of(world));
  }
}

void ReleaseCursor::onEnable() { lookHoldsCursor(world(), false); }

}  // namespace zq::Strikeframe
