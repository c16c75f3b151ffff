#include "game/course/selfDeactivate.h"

#include "engine/core/SceneObject.h"

namespace zq {

void selfDeactivate::update() {
  if (isDeactiveCalled) return;
  // Set before the routine starts, so the following frames do not start a second countdown.
  isDeactiveCalled = true;
  startRoutine(hideLater());
}

Routine selfDeactivate::hideLater() {
  co_await waitSeconds(timeToDeactive);
  // Cleared before hiding, so the next show can count again.
  isDeactiveCalled = false;
  object().setActive(false);
}

}  // namespace zq
