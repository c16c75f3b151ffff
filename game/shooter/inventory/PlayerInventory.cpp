/*
 * Keeps two records in step: which compartment stores which weapon, and which weapon child of the
 * camera is active. Compartments change at once when a weapon is added or dropped, while the
 * objects in hand change later, inside routines that first raise isSelect and wait. Weapons are
 * matched by id in both records, and queries about the held weapon read the active flags, not the
 * compartments.
 */
#include "game/shooter/inventory/PlayerInventory.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchControls.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/weapons/WeaponIdentifier.h"

namespace zq::Strikeframe {
namespace {

// Null covers both a child without an identifier and an identifier without a weapon, so such a
// child never matches an id.
const Weapon* weaponOf(const Transform& t) {
  const auto* identifier = t.object().getComponent<WeaponIdentifier>();
  return identifier ? identifier->GetWeapon() : nullptr;
}

bool isWeapon(const Transform& t, std::string_view id) {
  const Weapon* w = weaponOf(t);
  return w && w->id == id;
}

}  // namespace

// Without a camera fn is never called, so the queries built on this return null and the switches
// do nothing. There is no early exit; callers wanting the first match keep it in a variable.
template <class Fn>
void PlayerInventory::forEachHeld(Fn fn) const {
  const SceneObject* camera = fpsCamera.get();
  if (!camera) return;
  for (Transform* child : camera->transform().children()) {
    if (child->object().compareTag("Weapon")) fn(*child);
  }
}

// ---------------------------------------------------------------- held-weapon queries

Transform* PlayerInventory::GetActiveWeapon() const {
  Transform* found = nullptr;
  forEachHeld([&](Transform& t) {
    if (!found && t.object().activeSelf()) found = &t;
  });
  return found;
}

const Weapon* PlayerInventory::ActiveWeapon() const {
  const Transform* held = GetActiveWeapon();
  return held ? weaponOf(*held) : nullptr;
}

void PlayerInventory::ActivateWeapon(std::string_view id) {
  // One pass switches the match on and the others off, so an id that no child carries leaves the
  // hands empty.
  forEachHeld([&](Transform& t) { t.object().setActive(isWeapon(t, id)); });
}

void PlayerInventory::DeactivateWeapon(std::string_view id) {
  forEachHeld([&](Transform& t) {
    if (isWeapon(t, id)) t.object().setActive(false);
  });
}

void PlayerInventory::DeactivateAllWeapons() {
  forEachHeld([](Transform& t) { t.object().setActive(false); });
}

Transform* PlayerInventory::GetWeapon(std::string_view id) const {
  Transform* found = nullptr;
  forEachHeld([&](Transform& t) {
    if (!found && isWeapon(t, id)) found = &t;
  });
  return found;
}

Transform* PlayerInventory::GetWeapon(int index) const {
  const SceneObject* camera = fpsCamera.get();
  // A negative index must be turned away before the cast, since -1 would become a huge unsigned
  // value.
  if (!camera || index < 0) return nullptr;
  return camera->transform().child(static_cast<std::size_t>(index));
}

// ---------------------------------------------------------------- every frame

void PlayerInventory::update() {
  const TouchControls& controls = TouchControls::of(world());
  for (const InventoryGroup& group : inventoryGroups) {
    for (const WeaponCompartment& c : group.weaponCompartment) {
      // An unbound compartment is skipped before the controls are asked; a bound but empty one
      // reacts to its key by doing nothing.
      if (c.key == Key::None || !controls.keyDown(c.key)) continue;
      if (const Weapon* weapon = c.Get(world())) startRoutine(OnSelectWeapon(weapon));
    }
  }
  if (UInput::GetButtonDown("DropWeapon")) {
    if (const Weapon* held = ActiveWeapon()) DropWeapon(*held);
  }
}

// ---------------------------------------------------------------- switching and dropping

void PlayerInventory::SelectWeapon(const Weapon& weapon) { startRoutine(OnSelectWeapon(&weapon)); }

// Weapons are shared assets that live as long as the world, so the routines keep pointers.
Routine PlayerInventory::OnSelectWeapon(const Weapon* weapon) {
  // The weapon must not be null, as it is dereferenced after the waits. The previous weapon stays
  // in hand until ActivateWeapon swaps both in one step, 0.3 s after the start.
  isSelect = true;
  co_await waitSeconds(0.1f);
  isSelect = false;
  co_await waitSeconds(0.2f);
  ActivateWeapon(weapon->id);
}

void PlayerInventory::DropWeapon(const Weapon& weapon) {
  for (InventoryGroup& group : inventoryGroups) {
    if (group.name != weapon.group) continue;
    for (WeaponCompartment& c : group.weaponCompartment) {
      // Read before Clear empties the compartment, because the drop routine needs the pointer 0.3
      // s later. A weapon found in no compartment of its group is not dropped and stays in hand.
      const Weapon* dropped = c.Get(world());
      if (!c.Holds(world(), weapon)) continue;
      c.Clear();
      startRoutine(OnElementDrop(dropped));
      return;
    }
    return;  // only the first group of that name is looked at
  }
}

Routine PlayerInventory::OnElementDrop(const Weapon* weapon) {
  isSelect = true;
  co_await waitSeconds(0.3f);
  // Only the dropped id is switched off, so in a swap a newly selected weapon with another id
  // stays in hand, whichever routine finishes first.
  DeactivateWeapon(weapon->id);
  LeaveOnGround(*weapon);
}

void PlayerInventory::LeaveOnGround(const Weapon& weapon) {
  const SceneObject* camera = fpsCamera.get();
  if (!camera) return;
  // The compartment has already given the weapon up by now, so without a template the weapon
  // leaves the inventory and no copy appears.
  if (!weapon.drop) {
    Log::warning("PlayerInventory on '{}': weapon '{}' ({}) has no drop template; nothing is left on the ground",
                 object().path(), weapon.displayName, weapon.id);
    return;
  }
  const Transform& view = camera->transform();
  SceneObject* copy = world().instantiate(*weapon.drop.target, view.position() + view.forward(), glm::quat(1, 0, 0, 0));
  if (!copy) return;
  // As an impulse, the push changes speed by 0.5 divided by the mass: a body of mass 2 gains 0.25
  // along the view. A copy without a body just stays where it was placed.
  if (RigidBody* body = copy->getComponent<RigidBody>()) body->addForce(view.forward() * 0.5f, ForceMode::Impulse);
}

void PlayerInventory::DeactivateActiveWeapon() { startRoutine(DeactivateActiveWeaponHandler()); }

Routine PlayerInventory::DeactivateActiveWeaponHandler() {
  isSelect = true;
  co_await waitSeconds(0.3f);
  // The active children are looked up after the wait, so a weapon brought out meanwhile is put
  // away too. Nothing here lowers isSelect; OnSelectWeapon does that 0.1 s into the next
  // selection.
  forEachHeld([](Transform& t) {
    if (t.object().activeSelf()) t.object().setActive(false);
  });
}

// ---------------------------------------------------------------- taking a weapon

void PlayerInventory::AddWeapon(const Weapon& weapon) {
  const Weapon* held = ActiveWeapon();
  for (InventoryGroup& group : inventoryGroups) {
    if (group.name != weapon.group) continue;
    for (WeaponCompartment& c : group.weaponCompartment) {
      // Free means that no weapon resolves here. Duplicates are not checked, so taking the same
      // weapon twice fills two compartments.
      if (!c.Get(world())) {
        c.Put(weapon);
        return;
      }
    }
    if (!held) return;
    // Swap inside the group: with A and B stored, B held and C taken, the compartments become A
    // and C and B is dropped.
    if (held->group == weapon.group) {
      for (WeaponCompartment& c : group.weaponCompartment) {
        if (!c.Holds(world(), *held)) continue;
        c.Put(weapon);
        startRoutine(OnElementDrop(held));
        return;
      }
      continue;  // the held weapon is carried in another group of that name
    }
    if (group.weaponCompartment.empty()) continue;  // a group without compartments carries nothing
    WeaponCompartment& last = group.weaponCompartment.back();
    // The group is full here, so the last compartment surely gives a weapon. With A and B stored,
    // a weapon of another group held and C taken, B makes room and lands on the ground although it
    // was not in hand.
    const Weapon* given = last.Get(world());
    last.Put(weapon);
    startRoutine(OnElementDrop(given));
    return;
  }
}

void PlayerInventory::describe(Describer<PlayerInventory>& d) {
  d.field("fpsCamera", &PlayerInventory::fpsCamera).required().field("inventoryGroups", &PlayerInventory::inventoryGroups);
}

}  // namespace zq::Strikeframe
