/*
 * Turns each frame's input and the reload state into animator parameters and state flags, then
 * moves the weapon's transform to make it sway. The flags and their names are parallel lists
 * sharing one index, and ActiveState reports the name of the first flag set. start() finds the
 * components and records the rest position that both sway steps work from, so it has to run before
 * update().
 */
#include "game/shooter/animation/WeaponAnimationSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/inventory/PlayerInventory.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"

namespace zq::Strikeframe {
namespace {

// ActiveState returns a reference, so its fallback must be a string that outlives the call.
const std::string kNoState(IWeaponState::kNoActiveState);

}  // namespace

WeaponAnimationSystem::WeaponAnimationSystem() {
  // Filled here as well as in start(), so that ActiveState has names to return before the
  // component starts.
  WeaponAnimationSystem::InitStates();
  stateValue[TakeUp] = true;
}

void WeaponAnimationSystem::InitStates() {
  // The order must match the state indices, because flag i is reported under name i.
  stateName = {"Idle", "Walk", "Run", "Fire", "Sight", "Reload", "Fall", "Jump", "TakeOut", "Crouch", "TakeUp"};
}

// Several flags can be set at once, and the lowest index wins: walking while firing reports
// "Walk".
const std::string& WeaponAnimationSystem::ActiveState() const {
  for (int i = 0; i < kStateCount; ++i) {
    if (stateValue[i]) return stateName[i];
  }
  return kNoState;
}

// Adds both axes without their signs and caps the sum: 0.5 and -0.3 give 0.8, a full diagonal
// gives 1.
float WeaponAnimationSystem::MoveAmount() {
  return std::min(1.0f, std::fabs(UInput::GetAxis("Vertical")) + std::fabs(UInput::GetAxis("Horizontal")));
}

PlayerInventory* WeaponAnimationSystem::GetInventory() const { return inventory.get(); }

void WeaponAnimationSystem::start() {
  InitStates();
  SceneObject& self = object();
  animator = self.getComponent<Animator>();
  weaponReloadSystem = self.getComponent<WeaponReloadSystem>();
  // The controller and the inventory are looked up on the root of the hierarchy, the animator and
  // the reload system on this object.
  SceneObject& root = transform().root().object();
  characterController = root.getComponent<CharacterController>();
  inventory = root.getComponent<PlayerInventory>();
  // Taken before any sway moves the weapon; captured later, an offset would become part of the
  // rest position.
  def = transform().localPosition();
}

void WeaponAnimationSystem::update() {
  const WeaponReloadSystem* reload = weaponReloadSystem.get();
  // Without a reload system the weapon counts as loaded.
  const bool empty = reload && reload->BulletsIsEmpty();
  UpdateMovement();
  UpdateFire(empty);
  UpdateSight();
  if (reload && !reload->ClipsIsEmpty()) UpdateReload(empty);
  if (UInput::GetButtonDown("Crouch")) stateValue[Crouch] = true;
  if (UInput::GetButtonUp("Crouch")) stateValue[Crouch] = false;
  const PlayerInventory* inv = inventory.get();
  if (inv && inv->IsSelect()) {
    if (Animator* a = animator.get()) a->setTrigger("TakeOut");
  }
  if (useSway) RotationSway(transform());
  // Comes after RotationSway, because it reads the position that step has just written and adjusts
  // its height.
  JumpSway(transform());
}

void WeaponAnimationSystem::UpdateMovement() {
  const float h = UInput::GetAxis("Horizontal");
  const float v = UInput::GetAxis("Vertical");
  Animator* a = animator.get();
  if (h != 0.0f || v != 0.0f) {
    // Running needs pure forward input. With Run held, any sideways input falls to the walk
    // branch.
    if (UInput::GetButton("Run") && h == 0.0f && v > 0.0f) {
      if (a) a->setInteger("Movement", 2);
      stateValue[Run] = true;
      stateValue[Walk] = false;
    } else {
      if (a) a->setInteger("Movement", 1);
      stateValue[Walk] = true;
      stateValue[Run] = false;
      stateValue[Idle] = false;
    }
  } else if (!UInput::GetButton("Fire") && !UInput::GetButton("Jump") && !stateValue[Fall]) {
    // Reached with no movement input, neither Fire nor Jump held and the Fall flag clear. If one
    // of these fails, the previous movement value and flags stay.
    if (a) a->setInteger("Movement", 0);
    stateValue[Idle] = true;
    stateValue[Walk] = false;
  }
}

// Sends 1 on the frame of a press with bullets, 2 while the button stays held, 0 for a press on an
// empty weapon and -1 otherwise. The press is tested before the hold, since both can be true on
// the first frame. Holding an empty weapon's trigger gives 0 once, then -1.
void WeaponAnimationSystem::UpdateFire(bool empty) {
  const bool pressed = UInput::GetButtonDown("Fire");
  int fire = -1;
  if (pressed && !empty) {
    fire = 1;
  } else if (UInput::GetButton("Fire") && !empty) {
    fire = 2;
  } else if (pressed) {
    fire = 0;
  }
  if (Animator* a = animator.get()) a->setInteger("Fire", fire);
  stateValue[Fire] = fire != -1;
}

void WeaponAnimationSystem::UpdateSight() {
  Animator* a = animator.get();
  if (UInput::GetButton("Sight")) {
    stateValue[Sight] = true;
    if (a) a->setBool("Sight", true);
  } else if (UInput::GetButtonUp("Sight")) {
    stateValue[Sight] = false;
    if (a) a->setBool("Sight", false);
  }
}

void WeaponAnimationSystem::UpdateReload(bool empty) {
  // Dereferenced without a check, so the caller must have made sure that the reload system exists,
  // as update() does.
  const WeaponReloadSystem& reload = *weaponReloadSystem;
  const bool pressed = UInput::GetButtonDown("Reload");
  int value = 0;
  if (pressed && empty) {
    value = 0;
  } else if (pressed && reload.BulletCount() < reload.MaxBulletCount()) {
    // A press with a full magazine, say 30 of 30, fails this test and is treated like no press at
    // all.
    value = 1;
  } else if (!reload.IsReloading()) {
    value = -1;
  } else {
    return;  // a reload runs: the parameter and the flag keep their values
  }
  if (Animator* a = animator.get()) a->setInteger("Reload", value);
  stateValue[Reload] = value != -1;
}

void WeaponAnimationSystem::RotationSway(Transform& weapon) {
  const float dt = world().time().deltaTime();
  const float mx = UInput::GetAxis("Mouse X");
  const float my = UInput::GetAxis("Mouse Y");
  // The offset opposes the mouse and is capped: with amount 0.02 and maxAmount 0.06, a movement of
  // 5 gives -0.1, cut to -0.06. maxAmount must not be negative, as clamp needs its lower bound
  // first.
  const float ox = std::clamp(-mx * amount, -maxAmount, maxAmount);
  const float oy = std::clamp(-my * amount, -maxAmount, maxAmount);
  // Capped at 1 so that a long frame lands on the target instead of overshooting: 0.5 s at a
  // smooth of 6 would give 3.
  const float t = std::clamp(dt * smooth, 0.0f, 1.0f);
  const glm::vec3 target(def.x + ox, def.y + oy, def.z);
  weapon.setLocalPosition(glm::mix(weapon.localPosition(), target, t));

  // The current rotation's quaternion components go into the target's angles as they are.
  const glm::quat q = weapon.localRotation();
  const glm::quat aim = quatFromEuler(glm::vec3(my * tiltAngle + q.x, staticY, mx * tiltAngle + q.z));
  weapon.setLocalRotation(glm::slerp(q, aim, std::clamp(dt * smoothRotation, 0.0f, 1.0f)));
}

void WeaponAnimationSystem::JumpSway(Transform& weapon) {
  const CharacterController* cc = characterController.get();
  const float dt = world().time().deltaTime();
  glm::vec3 p = weapon.localPosition();
  // Without a controller the weapon counts as standing on the ground.
  const bool grounded = !cc || cc->isGrounded();
  // In the air the target is relative to the current height, so it moves along with the weapon:
  // from 0.1 with maxYPosJump 0.2 and t 0.5, this frame ends at 0.2. On the ground the target is
  // the fixed rest height.
  const float target = grounded ? def.y : p.y + maxYPosJump;
  const float t = std::clamp((grounded ? smoothLand : smoothJump) * dt, 0.0f, 1.0f);
  p.y += (target - p.y) * t;
  weapon.setLocalPosition(p);
}

// Lists the tuning values; the component references are left out because start() looks them up.
void WeaponAnimationSystem::describe(Describer<WeaponAnimationSystem>& d) {
  d.field("amount", &WeaponAnimationSystem::amount)
      .field("maxAmount", &WeaponAnimationSystem::maxAmount)
      .field("smooth", &WeaponAnimationSystem::smooth)
      .field("smoothRotation", &WeaponAnimationSystem::smoothRotation)
      .field("tiltAngle", &WeaponAnimationSystem::tiltAngle)
      .field("staticY", &WeaponAnimationSystem::staticY)
      .field("maxYPosJump", &WeaponAnimationSystem::maxYPosJump)
      .field("smoothJump", &WeaponAnimationSystem::smoothJump)
      .field("smoothLand", &WeaponAnimationSystem::smoothLand)
      .field("useSway", &WeaponAnimationSystem::useSway);
}

}  // namespace zq::Strikeframe
