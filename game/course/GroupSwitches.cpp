/*
 * Handles a press from the ball's entry to the raised count; the derived class supplies the
 * counter, which is looked up afresh on each use, so no pointer to it is kept.
 */
#include "game/course/GroupSwitches.h"

#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/course/SwitchParts.h"

namespace zq {

int* GroupSwitchBase::counter() {
  int* count = findCount();
  if (!count && !reported_) {
    reported_ = true;
    Log::warning("{} on '{}': no {} on it or its ancestors; the switch counts nothing", type() ? type()->name : "switch",
                 object().path(), counterName());
  }
  return count;
}

// The result is dropped: the call is here so that a switch without a counter is reported at start,
// not at its first press.
void GroupSwitchBase::start() { counter(); }

void GroupSwitchBase::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Ball")) return;
  // The capsule is what makes it a one-time switch; without one, the trigger that fired.
  Collider* trigger = object().getComponent<CapsuleCollider>();
  if (!trigger) trigger = object().getComponent<Collider>();
  if (trigger) {
    // A disabled collider means the switch was already pressed, so a further entry must not count.
    if (!trigger->enabled()) return;
    trigger->setEnabled(false);
  }
  switchparts::paint(object(), switchparts::kPressed);
  if (int* count = counter()) *count += 1;
  switchparts::play(ButtonSound);
}

}  // namespace zq
