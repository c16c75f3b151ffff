#include "game/course/DiamondPickup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"

namespace zq {

void DiamondPickup::start() { removeIfCollected(); }

// Checked every frame, so every diamond sharing a key goes once any of them is taken.
void DiamondPickup::update() { removeIfCollected(); }

void DiamondPickup::removeIfCollected() {
  if (object().destroyRequested()) return;
  if (world().prefs().readInt(diamond) == prefkey::DiamondPickupOn) world().destroy(object());
}

void DiamondPickup::onTriggerEnter(Collider& other) {
  // A removed diamond may still be in the simulation until the end of its last frame.
  if (object().destroyRequested() || !other.object().compareTag("Ball")) return;
  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::TotalDiamond, prefs.readInt(prefkey::TotalDiamond) + 1);
  if (pickupSound) {
    world().instantiate(*pickupSound.target, other.object().transform().position(), transform().rotation());
  }
  prefs.writeInt(diamond, prefkey::DiamondPickupOn);
}

void DiamondPickup::describe(Describer<DiamondPickup>& d) {
  d.field("diamond", &DiamondPickup::diamond).field("pickupSound", &DiamondPickup::pickupSound);
}

}  // namespace zq
