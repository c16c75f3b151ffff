/*
 * Follows each pointer from press to release and turns a long, mostly sideways stroke into a right
 * or left event. Whether the stroke belongs to an on-screen control is decided at the press and
 * remembered until the release.
 */
#include "game/flow/SwipeDetector.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/UiEventSystem.h"

namespace zq {

bool* SwipeDetector::onControl(int pointerId) {
  // Id -1 gives slot 0, touch 0 gives slot 1 and touch 9 gives slot 10, the last. Touch 10 gets
  // null: its strokes are not matched against controls.
  const int slot = pointerId + 1;  // the mouse's id is -1
  return slot >= 0 && slot < kTrackedPointers ? &onControl_[static_cast<std::size_t>(slot)] : nullptr;
}

void SwipeDetector::update() {
  const InputState* input = world().service<InputState>();
  if (!input) return;
  const UiEventSystem* ui = UiEventSystem::of(world());
  for (const Pointer& p : input->pointers()) {
    bool* control = onControl(p.id);
    if (p.pressedThisFrame && control) {
      const PointerEventData* d = ui ? ui->pointerData(p.id) : nullptr;
      *control = d && (d->pointerPress || d->pointerDrag);
    }
    if (!p.releasedThisFrame || p.canceled || (control && *control)) continue;
    const glm::vec2 d = p.position - p.pressPosition;
    // On a screen 1000 wide with 0.15, a stroke of (200, -120) passes and goes right; (100, 0) is
    // too short, and (200, 200) fails because a tie is not sideways.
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
