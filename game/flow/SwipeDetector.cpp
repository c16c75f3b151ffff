#include "game/flow/SwipeDetector.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace zq {

void SwipeDetector::update() {
  const InputState* input = world().service<InputState>();
  if (!input) return;
  for (const Pointer& p : input->pointers()) {
    if (!p.releasedThisFrame || p.canceled) continue;
    const glm::vec2 d = p.position - p.pressPosition;
    if (std::abs(d.x) < minDistance * input->screenWidth() || std::abs(d.x) <= std::abs(d.y)) continue;
    if (d.x > 0.0f) {
      onSwipeRight.invoke();
    } else {
      onSwipeLeft.invoke();
    }
  }
}

void SwipeDetector::describe(Describer<SwipeDetector>& d) {
  d.field("minDistance", &SwipeDetector::minDistance)
      .field("onSwipeRight", &SwipeDetector::onSwipeRight)
      .field("onSwipeLeft", &SwipeDetector::onSwipeLeft);
}

}  // namespace zq
