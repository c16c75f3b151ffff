// Turns a finger or mouse stroke across the screen into a swipe: released after moving
// sideways at least `minDistance` of the screen's width, and more sideways than up or down.
// Each completed swipe calls its direction's event once. A stroke that begins on an on-screen
// control (a button, a joystick: anything that takes presses or drags) belongs to the control.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SwipeDetector : public Component {
 public:
  /// Shortest swipe, as a fraction of the screen's width.
  float minDistance = 0.15f;
  EventList onSwipeRight;
  EventList onSwipeLeft;

  void update() override;

  static void describe(Describer<SwipeDetector>& d);

 private:
  // Per pointer (the mouse first, then touch ids 0 and up): its press began on a control.
  static constexpr int kTrackedPointers = 11;
  std::array<bool, kTrackedPointers> onControl_{};
  bool* onControl(int pointerId);
};

}  // namespace zq
