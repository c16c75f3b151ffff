// An on-screen look pad of the touch-control layer: a finger dragged across it turns the view,
// its motion added to the mouse delta the named controls "Mouse X" and "Mouse Y" read. Needs a
// raycast target (an Image) on its object.
//
// Scene fields: "sensitivity" (mouse-delta pixels per pixel the finger moves).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace zq {

class OnScreenLookPad : public Component,
                        public PointerDownHandler,
                        public InitializePotentialDragHandler,
                        public DragHandler,
                        public PointerUpHandler {
 public:
  float sensitivity = 1.0f;

  void onPointerDown(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void onDrag(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onDisable() override { pointer_ = kNoPointer; }

  static void describe(Describer<OnScreenLookPad>& d) { d.field("sensitivity", &OnScreenLookPad::sensitivity); }

 private:
  static constexpr int kNoPointer = -1000;
  int pointer_ = kNoPointer;
};

}  // namespace zq
