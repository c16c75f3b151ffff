// The tutorial scene: a right swipe, then a left swipe (shown by animated hands and texts),
// then the direction buttons appear; eight seconds later the scene opens "EndTutorial" and
// marks the tutorial completed. Swipes out of order are ignored. Leaving earlier keeps the
// tutorial uncompleted, so the start menu sends the player here again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class tutorial : public Component {
 public:
  /// Which swipe is awaited.
  bool swipeLeft = false;
  bool swipeRight = false;
  /// The final countdown runs.
  bool countStart = false;
  /// The countdown (s), +0.02 per physics step.
  float countAfterFinish = 0.0f;
  Ref<SceneObject> swipeLeftHand, swipeRightHand;
  Ref<SceneObject> leftBtn, rightBtn, upBtn, downBtn;
  Ref<SceneObject> text1, text2, text3;

  static constexpr float kStep = 0.02f;
  /// Seconds of the countdown; the scene changes at the first step above it.
  static constexpr float kCountdown = 8.0f;

  void start() override;
  void physicsStep() override;

  /// Called by the swipe detector, once per completed swipe.
  void swipingRight();
  void swipingLeft();

  bool finished() const { return finished_; }

  static void describe(Describer<tutorial>& d);

 private:
  bool finished_ = false;
};

}  // namespace zq
