/*
 * Spawns the blast template at its own position and rotation in a frame where a primary press
 * begins; without an input service or a template it does nothing.
 */
#include "game/course/NukeBomb.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace zq {
namespace {

bool primaryFireDown(const InputState& input) {
  if (input.mouseButtonDown(0)) return true;
  const auto& pointers = input.pointers();
  // The mouse was tested above, so its pointer is skipped and only presses by other pointers
  // count.
  return std::any_of(pointers.begin(), pointers.end(), [](const Pointer& p) { return !p.isMouse() && p.pressedThisFrame; });
}

}  // namespace

void NukeBomb::update() {
  const InputState* input = world().service<InputState>();
  if (!input || !blast || !primaryFireDown(*input)) return;
  world().instantiate(*blast.target, transform().position(), transform().rotation());
}

}  // namespace zq
