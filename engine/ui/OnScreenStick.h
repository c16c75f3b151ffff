// An on-screen move stick of the touch-control layer: a finger pressed on it and moved holds
// the movement keys of the directions it is pushed beyond the dead zone (two keys on a
// diagonal), so the keyboard's named controls move the player on a phone. The stick's centre
// is the centre of its rectangle; a knob, when set, follows the finger up to `radius`.
// Needs a raycast target (an Image) on its object to receive the finger.
//
// Scene fields: "radius" (canvas units of full deflection), "deadZone" (fraction of the radius
// pushed before a key is held), "upKey", "downKey", "leftKey", "rightKey" (key names),
// "knob" (a RectTransform anchored at the stick's centre, optional).
#pragma once

#include <glm/glm.hpp>

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/KeyField.h"
#include "engine/ui/PointerEvents.h"

namespace zq {

class RectTransform;

class OnScreenStick : public Component,
                      public PointerDownHandler,
                      public InitializePotentialDragHandler,
                      public DragHandler,
                      public PointerUpHandler {
 public:
  float radius = 60.0f;
  float deadZone = 0.3f;
  Key upKey = Key::W;
  Key downKey = Key::S;
  Key leftKey = Key::A;
  Key rightKey = Key::D;
  Ref<RectTransform> knob;

  /// Where the stick is pushed: each axis in [-1, 1], length at most 1 (+Y up).
  glm::vec2 deflection() const { return deflection_; }

  void onPointerDown(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void onDrag(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onDisable() override { letGo(); }

  static void describe(Describer<OnScreenStick>& d);

 private:
  void follow(glm::vec2 screenPoint);
  void hold(std::size_t direction, bool held);
  void letGo();

  static constexpr int kNoPointer = -1000;
  int pointer_ = kNoPointer;
  glm::vec2 deflection_{0.0f};
  std::array<bool, 4> held_{};  // up, down, left, right
};

}  // namespace zq
