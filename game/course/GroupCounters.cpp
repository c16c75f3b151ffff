/*
 * Polls counts that the group's switches raise and compares them for equality each frame, keeping
 * no record of having acted.
 */
#include "game/course/GroupCounters.h"

#include "game/course/MoveAndRotate.h"
#include "game/course/SwitchParts.h"

namespace zq {

void GateCounter::update() {
  // Two presses between two updates can take the count from 0 to 2, and a gate that opens at 1
  // then stays shut.
  if (gateCount != opensAt()) return;
  switchparts::trigger(gate1, gate2, "Open");
}

void TwoButton_StopWheel_Parent::update() {
  if (gateCount != kStopsAt) return;
  if (Animator* a = spinBlade.get()) a->setEnabled(false);
  switchparts::play(DoorSound);
  if (SceneObject* wheel = Anim.get()) {
    if (MoveAndRotate* motion = wheel->getComponent<MoveAndRotate>()) motion->setEnabled(false);
  }
}

void TwoButton_StopWheel_Parent::describe(Describer<TwoButton_StopWheel_Parent>& d) {
  d.field("spinBlade", &TwoButton_StopWheel_Parent::spinBlade)
      .field("gateCount", &TwoButton_StopWheel_Parent::gateCount)
      .field("DoorSound", &TwoButton_StopWheel_Parent::DoorSound)
      .field("Anim", &TwoButton_StopWheel_Parent::Anim);
}

}  // namespace zq
