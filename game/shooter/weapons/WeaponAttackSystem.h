// The held weapon's trigger. While "Fire" is held it attacks once every `delay` seconds as long
// as the magazine has bullets and no reload runs: it turns the muzzle by the spread table,
// plays the shot sound, casts its rays, launches its projectiles or throws (after attackRange
// seconds), takes a bullet, plays the muzzle flash and cartridge ejection and kicks the camera.
// A fresh press on an empty magazine clicks dry instead. When the magazine and the reserve are
// both empty the level reacts: from level 44 on a refill is offered (online only), below that
// the level is failed 1.5 s later.
//
// Ray shots hit the nearest collider within attackRange: hit effects, damage to the IHealth on
// the hit's root, a push on its body, and a word to the target level's objects. Only the
// weapon object the inventory has activated runs.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/Routine.h"
#include "game/shooter/weapons/AttackType.h"
#include "game/shooter/weapons/RayBullet.h"
#include "game/shooter/weapons/SpreadSystem.h"

namespace zq {
class AudioSource;
class PopUpScript;
struct RaycastHit;
}  // namespace zq

namespace zq::Strikeframe {

class IWeaponState;
class PhysicsBullet;
class WeaponReloadSystem;

class WeaponAttackSystem : public Component {
 public:
  /// Level from which running dry offers a refill instead of failing the level.
  static constexpr int kRefillLevel = 44;
  /// Reserve a refill gives (at most the reserve's capacity).
  static constexpr int kRefillClips = 50;
  /// Time between running dry and the level-failed panel (s).
  static constexpr float kLevelFailedDelay = 1.5f;

  WeaponAttackSystem();
  ~WeaponAttackSystem() override;

  // ---- settings
  AttackType attackType = AttackType::RayCast;
  Ref<SceneObject> attackPoint;  // the muzzle; its local rotation carries the spread
  TemplateRef bullet;            // projectile for Physics and Throw
  AssetRef<Strikeframe::RayBullet> rayBullet;  // ammunition for RayCast
  float delay = 0.0f;                // s between attacks
  float attackImpulse = 0.0f;        // push on hit bodies, or on launched projectiles
  float attackRange = 0.0f;          // ray length (m); for Throw the release delay (s)
  std::string attackSound;
  std::string emptySound;
  Ref<ParticleEffect> muzzleFlash;
  Ref<ParticleEffect> cartridgeEjection;
  Strikeframe::SpreadSystem spreadSystem;

  // ---- steps a variant may replace
  virtual void AttackBehaviour();
  virtual void RayCastAttack();
  virtual void PhysicsAttack();
  virtual Routine ThrowAttack(float time);
  /// Counts the attack delay down; ends the attack when it runs out.
  virtual void Delay();
  /// Damage to the IHealth on the root of what the ray hit.
  virtual void SendDamage(const RaycastHit& hit, int damage);
  virtual void AttackParticleEffect();

  // ---- what others read
  AttackType W_AttackType() const { return attackType; }
  SceneObject* AttackPoint() const { return attackPoint.get(); }
  const TemplateRef& Bullet() const { return bullet; }
  /// The ray ammunition; null when none is set or its file does not load.
  const Strikeframe::RayBullet* GetRayBullet() const { return rayBullet.get(world()); }
  float Delay1() const { return delay; }
  float AttackImpulse() const { return attackImpulse; }
  float AttackRange() const { return attackRange; }
  const std::string& AttackSound() const { return attackSound; }
  const std::string& EmptySound() const { return emptySound; }
  ParticleEffect* MuzzleFlash() const { return muzzleFlash.get(); }
  ParticleEffect* CartridgeEjection() const { return cartridgeEjection.get(); }
  Strikeframe::SpreadSystem& GetSpreadSystem() { return spreadSystem; }
  WeaponReloadSystem* GetWeaponReloadSystem() const;
  /// The animation state the spread follows; null when the object has none.
  const IWeaponState* GetWeaponAnimationSystem() const;
  AudioSource* GetAudioSource() const;
  /// The projectile's settings, read from one inactive copy of `bullet` made at start-up.
  PhysicsBullet* GetPhysicsBullet() const;
  /// An attack or a dry fire is in progress and the next waits.
  bool IsAttack() const { return isAttack; }

  void start() override;
  void update() override;

  static void describe(Describer<WeaponAttackSystem>& d);

 private:
  /// Where the target level's objects (skull targets, the witch) hear of a ray hit.
  void NotifyTargetLevel(const RaycastHit& hit);
  /// Turns the muzzle by ±variance degrees about x and y, for one ray or projectile of many.
  void ScatterMuzzle(float variance);
  /// A copy of `bullet` at the muzzle, pushed along it.
  void Launch();
  void AmmunitionRule();
  int Level() const;

  bool isAttack = false;
  float s_Delay = 0.0f;
  Ref<AudioSource> audioSource;
  Ref<WeaponReloadSystem> weaponReloadSystem;
  Ref<Component> weaponAnimationSystem;
  Ref<PhysicsBullet> physicsBullet;
  std::unique_ptr<PopUpScript> popupscript;
  /// Game time at which both counts were first seen at zero; negative while they are not.
  double dryStart = -1.0;
  bool levelFailedShown = false;
  bool refillShown = false;
  bool warnedNoBody = false;
};

}  // namespace zq::Strikeframe
