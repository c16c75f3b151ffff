/*
 * Reports whether a press began this frame, and answers false when the world has no input service.
 */
#include "game/flow/PrimaryPointer.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace zq {

bool primaryPointerPressed(World& world) {
  const InputState* input = world.service<InputState>();
  if (!input) return false;
  // While a touch exists the mouse is not consulted, even if that touch began earlier.
  if (input->touchCount() > 0) return input->touch(0).pressedThisFrame;
  return input->mouseButtonDown(0);
}

}  // namespace zq
