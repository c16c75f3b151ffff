// A skull target of a target level. A ray hit calls DeductHealth: how much it takes depends on
// the gun carried, told by the tag of the spawned gun player (GunTags.h). At no health the
// target is destroyed on its next frame, leaves the effect of that gun, scores 100 coins and
// counts itself on the level's TargetCount.
//
// Hit amounts, per gun tag present (each row present takes its amount off), then once more
// the last amount taken, or 65 with "Player10":
//   SpecialPlayer 200, SpecialPlayer2 250, SpecialPlayer3 350, SpecialPlayer4 500,
//   Snipers 150, Player2 10, Player3 20, Player4 30, Player5 40, Player6 43, Player7 45,
//   Player8 50, Player9 55.
// So a hit with one gun takes twice its row (20 with "Player2"), 65 with "Player10", and the
// scene's deductHealth with the plain "Player" (no row of its own).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/Slider.h"

namespace zq::Strikeframe {

class TargetCount;
class WinLevel;

class Destructable : public Component {
 public:
  /// The target's visual, destroyed with it.
  Ref<SceneObject> _skullDestroyed;
  /// Left by a plain gun's kill, with skullEffect.
  TemplateRef _specialEffect;
  /// Left by the special guns' kills, SpecialPlayer to SpecialPlayer4.
  TemplateRef SG1_Effect;
  TemplateRef SG2_Effect;
  TemplateRef SG3_Effect;
  TemplateRef SG4_Effect;
  /// Destruction particles of the plain guns and the sniper.
  TemplateRef skullEffect;
  Ref<TargetCount> targetCount;
  /// Hit flash, shield and health bar: shown for a second after each hit.
  Ref<SceneObject> SkullBlastEffect;
  Ref<SceneObject> EnemyShield;
  Ref<SceneObject> healthBarUI;
  Ref<Slider> slider;
  float Enemyhealth = 100.0f;
  float maxHealth = 100.0f;
  /// The last hit's damage; the scene's value is what the plain "Player" gun does.
  float deductHealth = 0.0f;
  /// Not used.
  Ref<WinLevel> wlvl;

  /// Targets destroyed when last recorded, and the level's total (set by start()).
  static int TC1;
  static int TC2;
  /// Set by TargetCheck2 once TC1 reads 3; opens the level timer's bonus for the process.
  static bool TC3;

  /// The weapon's hit: damage by the gun carried.
  void DeductHealth();
  /// Resets the target: full health, full bar, the bonus mark cleared. Scenes bind it as
  /// "start" (the engine's start hook is another thing); nothing in the game calls it.
  void ResetTarget();
  float CalculateHealth() const;
  /// Destroys the target by the gun carried (nothing without one); its frame calls it at no
  /// health. A target is counted once, however many hits took it under.
  void DestroySkull();
  /// Records the bonus mark (the level timer's Time_Coins asks).
  static void TargetCheck2();

  void update() override;

  static void describe(Describer<Destructable>& d);

 private:
  void takeHit(float amount);
  Routine hideHitDisplay();
  void spawn(const TemplateRef& effect);
  void score();

  bool destroyed_ = false;
};

}  // namespace zq::Strikeframe
