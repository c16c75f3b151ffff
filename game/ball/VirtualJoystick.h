// An on-screen joystick: a background image with the knob as its first child. Pressing or
// dragging on the background sets a direction from the pointer's place on it (x from the
// horizontal, z from the vertical offset, y 0, length at most 1) and moves the knob a third of
// the way out; releasing centres both. Other components read InputDirection.
//
// The offset is measured from the background's pivot corner: with pivot x at 0 the left edge
// reads -1 and the right edge +1; with pivot x at 1 the right edge reads +1 and the left -1.
// Lay the background out with a corner pivot.
//
// VJForAngle publishes only the horizontal value, VJForAngleY only the vertical one.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace zq {

class VirtualJoystick : public Component,
                        public PointerDownHandler,
                        public InitializePotentialDragHandler,
                        public DragHandler,
                        public PointerUpHandler {
 public:
  VirtualJoystick() = default;

  /// The background: the image on this object, looked up at start-up.
  Ref<Image> bgImg;
  /// The knob: the image of this object's first child, looked up at start-up.
  Ref<Image> joystickImg;

  /// The direction of the latest pointer event; zero while released.
  glm::vec3 InputDirection() const { return inputVector_; }

  void awake() override;
  void onPointerDown(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;

  static void describe(Describer<VirtualJoystick>&) {}

 protected:
  enum class Axes { Both, HorizontalOnly, VerticalOnly };
  explicit VirtualJoystick(Axes axes) : axes_(axes) {}

 private:
  void follow(const PointerEventData& e);
  void placeKnob(glm::vec2 offset);

  Axes axes_ = Axes::Both;
  glm::vec3 inputVector_{0.0f};
};

/// A joystick for a horizontal value only (x; y and z stay 0).
class VJForAngle : public VirtualJoystick {
 public:
  VJForAngle() : VirtualJoystick(Axes::HorizontalOnly) {}
  static void describe(Describer<VJForAngle>&) {}
};

/// A joystick for a vertical value only (z; x and y stay 0).
class VJForAngleY : public VirtualJoystick {
 public:
  VJForAngleY() : VirtualJoystick(Axes::VerticalOnly) {}
  static void describe(Describer<VJForAngleY>&) {}
};

}  // namespace zq
