// A lift: LiftStart sets the bool "LiftMove" on its own animator, whose data moves the lift;
// nothing sets it back. Scenes bind LiftStart to whatever starts the lift (a BallTrigger on
// the lift's floor, an animation event).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class LiftTrigger : public Component {
 public:
  /// Its own animator, looked up at start.
  Ref<Animator> Lift;
  /// False at start.
  bool IsMoving = false;

  void start() override;
  void LiftStart();

  static void describe(Describer<LiftTrigger>& d) {
    d.field("IsMoving", &LiftTrigger::IsMoving).operation("LiftStart", &LiftTrigger::LiftStart);
  }
};

}  // namespace zq
