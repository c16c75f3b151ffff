// The held weapon's animation: turns the controls into the parameters of the weapon's state
// machine ("Movement", "Fire", "Sight", "Reload", the "TakeOut" trigger), keeps one flag per
// named state and derives the active state from them (the first flag set, in stateName
// order), and sways the weapon model against the look and when jumping or landing.
//
// The flags change only by the rules of update(): Run stays on after stopping and Idle stays
// on when running starts from a standstill; Fall, Jump, TakeOut and TakeUp keep their start-up
// values, so before the first frame the state is "TakeUp". A weapon without a reload system
// (a melee weapon) counts as never empty and never reloads.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "game/shooter/weapons/IWeaponState.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"

namespace zq::Strikeframe {

class PlayerInventory;

class WeaponAnimationSystem : public Component, public IWeaponState {
 public:
  static constexpr int kStateCount = 11;
  enum State { Idle, Walk, Run, Fire, Sight, Reload, Fall, Jump, TakeOut, Crouch, TakeUp };

  // ---- settings
  float amount = 0.02f;         // sway distance per unit of look input
  float maxAmount = 0.03f;      // largest sway offset on each axis
  float smooth = 3.0f;          // sway position follow rate (1 / s)
  float smoothRotation = 2.0f;  // sway rotation follow rate (1 / s)
  float tiltAngle = 2.0f;       // sway tilt (degrees per unit of look input)
  float staticY = 0.0f;         // the weapon's yaw while swaying (degrees)
  float maxYPosJump = 0.0f;     // how far the weapon rises while airborne
  float smoothJump = 0.0f;      // follow rate while airborne (1 / s)
  float smoothLand = 0.0f;      // follow rate on the ground (1 / s)
  bool useSway = false;

  WeaponAnimationSystem();

  // ---- what others read
  const std::string& ActiveState() const override;
  /// min(1, |Vertical| + |Horizontal|).
  static float MoveAmount();
  bool StateValue(State s) const { return stateValue[s]; }
  const std::array<std::string, kStateCount>& StateNames() const { return stateName; }
  Animator* GetAnimator() const { return animator.get(); }
  WeaponReloadSystem* GetWeaponReloadSystem() const { return weaponReloadSystem.get(); }
  CharacterController* GetCharacterController() const { return characterController.get(); }
  PlayerInventory* GetInventory() const;
  const glm::vec3& Def() const { return def; }

  void start() override;
  void update() override;

  static void describe(Describer<WeaponAnimationSystem>& d);

 protected:
  /// The state names, in the flags' order.
  virtual void InitStates();
  virtual void RotationSway(Transform& weapon);
  virtual void JumpSway(Transform& weapon);

  std::array<std::string, kStateCount> stateName;
  std::array<bool, kStateCount> stateValue{};

 private:
  void UpdateMovement();
  void UpdateFire(bool empty);
  void UpdateSight();
  void UpdateReload(bool empty);

  Ref<Animator> animator;
  Ref<WeaponReloadSystem> weaponReloadSystem;
  Ref<CharacterController> characterController;
  Ref<PlayerInventory> inventory;
  glm::vec3 def{0.0f};
};

}  // namespace zq::Strikeframe
