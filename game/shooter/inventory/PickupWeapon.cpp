/*
 * Queries a sphere around the player each physics step, keeps the closest takeable weapon as the
 * offer and passes it to the inventory when a stored press is waiting. Init has to run first,
 * because the player reference is the way to the physics world. NotePress and Handler share only
 * pressPending, which the first sets per frame and the second consumes per step.
 */
#include "game/shooter/inventory/PickupWeapon.h"

#include <glm/gtx/norm.hpp>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/inventory/PlayerInventory.h"
#include "game/shooter/weapons/WeaponIdentifier.h"

namespace zq::Strikeframe {

void PickupWeapon::Init(SceneObject& playerObject, PlayerInventory* playerInventory) {
  player = &playerObject;
  inventory = playerInventory;
  lastDistance = radius;
  nearby.reserve(16);
}

void PickupWeapon::NotePress() {
  if (UInput::GetButtonDown("Action_1")) pressPending = true;
}

void PickupWeapon::Handler() {
  // The press is consumed before any early return, so one made with no weapon in reach is spent,
  // not saved for a weapon met later.
  const bool pressed = pressPending;
  pressPending = false;
  SceneObject* self = player.get();
  PhysicsWorld* physics = self ? self->world()->service<PhysicsWorld>() : nullptr;
  if (!physics) return;

  const glm::vec3 centre = self->transform().position();
  physics->overlapSphere(centre, radius, nearby);
  WeaponIdentifier* nearest = nullptr;
  float nearestDistance2 = 0.0f;
  for (Collider* c : nearby) {
    SceneObject& o = c->object();
    // The player's own weapons are tagged "Weapon" too; what is being removed is gone already.
    if (!o.compareTag("Weapon") || o.destroyRequested() || o.transform().isChildOf(self->transform())) continue;
    auto* identifier = o.getComponent<WeaponIdentifier>();
    if (!identifier || !identifier->GetWeapon()) continue;
    // Squared distances are enough for comparing, which leaves a single square root after the
    // loop; on a tie the first one found stays.
    const float d2 = glm::distance2(o.transform().position(), centre);
    if (!nearest || d2 < nearestDistance2) {
      nearest = identifier;
      nearestDistance2 = d2;
    }
  }
  if (nearest) lastDistance = std::sqrt(nearestDistance2);
  // The query matches colliders, but the distance runs to the object's position. With radius 2, a
  // long weapon whose collider reaches in while its position is 2.3 away is not offered.
  if (!nearest || lastDistance > radius) {
    HideHint();
    weaponID.reset();
    return;
  }
  weaponID = nearest;
  const Weapon& weapon = *nearest->GetWeapon();
  ShowHint(weapon.displayName);
  if (!pressed) return;

  if (PlayerInventory* inv = inventory.get()) {
    // AddWeapon looks at the held weapon at once to choose a swap, while SelectWeapon only starts
    // a routine, so the old weapon is still in hand when the swap is decided.
    inv->AddWeapon(weapon);
    inv->SelectWeapon(weapon);
  }
  if (destroyOnPickUp) self->world()->destroy(nearest->object());
  HideHint();
}

void PickupWeapon::ShowHint(const std::string& name) {
  if (SceneObject* p = panel.get()) p->setActive(true);
  Text* label = textMessage.get();
  if (!label) return;
  // Written only when it changes: the hint stays up for many steps.
  std::string& text = label->text;
  // Equal length plus matching start and end proves the text is prefix and name, without building
  // a temporary string.
  if (text.size() == prefixMessage.size() + name.size() && text.starts_with(prefixMessage) && text.ends_with(name)) return;
  text.assign(prefixMessage).append(name);
}

void PickupWeapon::HideHint() {
  if (SceneObject* p = panel.get()) p->setActive(false);
  if (Text* label = textMessage.get()) label->text.clear();
}

}  // namespace zq::Strikeframe
