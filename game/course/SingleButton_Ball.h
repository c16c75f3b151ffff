// A floor switch that starts a trap: when the ball rolls over it the switch turns green and
// the trap's animator, disabled until then, is enabled. Nothing resets it.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SingleButton_Ball : public Component {
 public:
  /// The trap's animator; the scene leaves it disabled.
  Ref<Animator> enableAxeAnim;

  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<SingleButton_Ball>& d) { d.field("enableAxeAnim", &SingleButton_Ball::enableAxeAnim); }
};

}  // namespace zq
