/*
 * Pairs a trigger that opens the gate with a routine that closes it; the switch stays green for as
 * long as the routine waits.
 */
#include "game/course/SingleButton_OpenGate.h"

#include "engine/physics/Collider.h"
#include "game/course/SwitchParts.h"

namespace zq {

using namespace switchparts;

void SingleButton_OpenGate::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Ball")) return;
  paint(object(), kPressed);
  openBoth(gate1, gate2, DoorSound, ButtonSound);
  // Entries at 0 s and 3 s send "Close" at 5 s and at 8 s.
  startRoutine(closeLater());
}

Routine SingleButton_OpenGate::closeLater() {
  co_await waitSeconds(kOpenTime);
  // This also paints the switch red, so no separate paint call is needed here.
  closeBoth(object(), gate1, gate2, DoorSound);
}

void SingleButton_OpenGate::describe(Describer<SingleButton_OpenGate>& d) {
  d.field("gate1", &SingleButton_OpenGate::gate1)
      .field("gate2", &SingleButton_OpenGate::gate2)
      .field("DoorSound", &SingleButton_OpenGate::DoorSound)
      .field("ButtonSound", &SingleButton_OpenGate::ButtonSound);
}

}  // namespace zq
