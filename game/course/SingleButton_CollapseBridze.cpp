/*
 * Runs the bridge switch as one cycle: the trigger opens and hides, then a routine waits, closes
 * and shows again. The references are shared by both halves of the cycle.
 */
#include "game/course/SingleButton_CollapseBridze.h"

#include "engine/physics/Collider.h"
#include "game/course/SwitchParts.h"

namespace zq {

using namespace switchparts;

void SingleButton_CollapseBridze::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Ball")) return;
  openBoth(gate1, gate2, DoorSound, ButtonSound);
  show(false);
  // Entries are not merged: at 0 s and 2 s they restore at 5 s and again at 7 s.
  startRoutine(restoreLater());
}

Routine SingleButton_CollapseBridze::restoreLater() {
  co_await waitSeconds(kDownTime);
  // Painting red happens while the mesh is still hidden, so the switch reappears already red.
  closeBoth(object(), gate1, gate2, DoorSound);
  show(true);
}

// The switch keeps its trigger while hidden: only its look goes.
void SingleButton_CollapseBridze::show(bool shown) {
  // Only the mesh is disabled, because deactivating the whole object would also stop the routine
  // that restores it.
  if (MeshRenderer* mesh = object().getComponent<MeshRenderer>()) mesh->setEnabled(shown);
  if (SceneObject* base = Base.get()) base->setActive(shown);
}

void SingleButton_CollapseBridze::describe(Describer<SingleButton_CollapseBridze>& d) {
  d.field("gate1", &SingleButton_CollapseBridze::gate1)
      .field("gate2", &SingleButton_CollapseBridze::gate2)
      .field("DoorSound", &SingleButton_CollapseBridze::DoorSound)
      .field("ButtonSound", &SingleButton_CollapseBridze::ButtonSound)
      .field("Base", &SingleButton_CollapseBridze::Base);
}

}  // namespace zq
