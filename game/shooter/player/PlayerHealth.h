// The shooter player's health: damage, death and revival with the death view, fall damage from
// a table of heights, regeneration after a quiet spell and the red damage overlay.
//
// While health is 0 or less the player is dead: every frame the dead event fires, the
// controller's movement stays locked and the death camera frames the body. When something
// raises health again (a respawn point) the first-person view and movement come back on the
// next frame. Falls are measured from the highest point of the player's time in the air, from
// where he stood at start-up or was last placed; a fall that matches no row of the table adds
// to the next one.
//
// Scene fields: "health", "maxHealth", "startHealth", "fallDamages" ([{minHeight, maxHeight,
// damage}]), "onDeadEvent", "killCam" (KillCam.h), "damageImage" (optional full-screen Image),
// "useRegeniration", "regenerationSettings" ({interval, value, time}).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/shooter/health/IHealth.h"
#include "game/shooter/player/FallDamage.h"
#include "game/shooter/player/KillCam.h"
#include "game/shooter/player/RegenirationSettings.h"

namespace zq {
class CharacterController;
class Image;
}  // namespace zq

namespace zq::Strikeframe {

class FPController;

class PlayerHealth : public Component, public HealthFields<PlayerHealth> {
 public:
  /// How fast the damage overlay's alpha follows the health (per second).
  static constexpr float kOverlayRate = 10.0f;

  int health = 100;
  int maxHealth = 100;
  int startHealth = 100;
  std::vector<Strikeframe::FallDamage> fallDamages;
  EventList onDeadEvent;
  KillCam killCam;
  Ref<Image> damageImage;
  bool useRegeniration = false;
  RegenirationSettings regenerationSettings;

  /// Health as a percentage of the maximum; 0 (logged once) when the maximum is not positive.
  float HealthPercent() const;
  KillCam& GetKillCam() { return killCam; }
  /// Times the player came back from death.
  int Revivals() const { return revivals; }
  /// A regeneration routine is running.
  bool Regenerating() const { return regCall; }
  /// The height falls are measured from (world y, m).
  float FallReference() const { return lastHeightPosition; }
  /// Measures the next fall from where the player is now: for whatever places him.
  void ResetFallReference();

  void start() override;
  void update() override;

  static void describe(Describer<PlayerHealth>& d);

 protected:
  virtual void HealthHandler();
  virtual void OnDead();
  virtual void FallDamage(bool isGrounded);

 private:
  void UpdateDamageOverlay(float dt);
  void RegenerationCheck();
  void StopRegeneration();
  Routine Regeneration(RegenirationSettings settings);

  Ref<FPController> controller;
  Ref<CharacterController> characterController;
  float lastHeightPosition = 0.0f;
  bool isStarting = false;
  bool regCall = false;
  RoutineId regRoutine;
  int revivals = 0;
  mutable bool reportedMaxHealth = false;
};

}  // namespace zq::Strikeframe
