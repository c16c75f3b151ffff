// Turns a finger or mouse stroke across the screen into a swipe: released after moving
// sideways at least `minDistance` of the screen's width, and more sideways than up or down.
// Each completed swipe calls its direction's event once.
#pragma once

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
};

}  // namespace zq
