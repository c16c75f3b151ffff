/*
 * Entering again repeats both steps but changes nothing further, so no pressed flag is needed.
 */
#include "game/course/SingleButton_Ball.h"

#include "engine/physics/Collider.h"
#include "game/course/SwitchParts.h"

namespace zq {

void SingleButton_Ball::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Ball")) return;
  switchparts::paint(object(), switchparts::kPressed);
  // The trap is optional: without an animator the switch still turns green.
  if (Animator* a = enableAxeAnim.get()) a->setEnabled(true);
}

}  // namespace zq
