// Keeps only the on-screen control set the player chose ("InputOpt": 1 the buttons, 2 the
// joystick): the other set removes itself in its first frame. Before any choice both stay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class destroyJoystick : public Component {
 public:
  /// This object is the joystick set (else the button set).
  bool isThisJS = false;

  void update() override;

  static void describe(Describer<destroyJoystick>& d) { d.field("isThisJS", &destroyJoystick::isThisJS); }
};

}  // namespace zq
