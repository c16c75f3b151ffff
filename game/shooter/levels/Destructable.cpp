/*
 * Turns hits into lost health and lost health into one scored kill, with the gun told by which
 * tags are present in the world at that moment. DeductHealth only lowers health and shows the hit
 * display; update notices health at or below zero and calls DestroySkull, which looks the tags up
 * again to choose the effect. A kill then flows into the score, the stored coins and the level's
 * TargetCount. TC1, TC2 and TC3 are static, so all targets share them.
 */
#include "game/shooter/levels/Destructable.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/shooter/levels/GunTags.h"
#include "game/shooter/levels/ScoreScript.h"
#include "game/shooter/levels/TargetCount.h"
#include "game/shooter/levels/WinLevel.h"

namespace zq::Strikeframe {

int Destructable::TC1 = 0;
int Destructable::TC2 = 0;
bool Destructable::TC3 = false;

namespace {

struct HitRow {
  std::string_view tag;
  float amount;
};

// In the order the rows are tried; each present row takes its amount.
constexpr std::array<HitRow, 13> kHitRows = {{{guntag::SpecialPlayer, 200.0f},
                                              {guntag::SpecialPlayer2, 250.0f},
                                              {guntag::SpecialPlayer3, 350.0f},
                                              {guntag::SpecialPlayer4, 500.0f},
                                              {guntag::Snipers, 150.0f},
                                              {guntag::Player2, 10.0f},
                                              {guntag::Player3, 20.0f},
                                              {guntag::Player4, 30.0f},
                                              {guntag::Player5, 40.0f},
                                              {guntag::Player6, 43.0f},
                                              {guntag::Player7, 45.0f},
                                              {guntag::Player8, 50.0f},
                                              {guntag::Player9, 55.0f}}};

// Kept out of the rows because it replaces deductHealth without a hit of its own, so this gun's
// damage is taken once, not twice.
constexpr float kPlayer10Hit = 65.0f;
constexpr float kHitDisplaySeconds = 1.0f;
constexpr int kScorePerTarget = 100;

// The plain guns whose kills leave skullEffect and _specialEffect, in the order they are tried.
constexpr std::array<std::string_view, 10> kPlainKillOrder = {guntag::Player2, guntag::Player3, guntag::Player4,
                                                              guntag::Player5, guntag::Player6, guntag::Player7,
                                                              guntag::Player8, guntag::Player9, guntag::Player10,
                                                              guntag::Player};

// The rows' tags by number: every hit tests them all.
const std::array<TagId, kHitRows.size()>& hitRowTags() {
  // Built on the first call and kept, in the same order as kHitRows, so one index serves both
  // arrays.
  static const std::array<TagId, kHitRows.size()> tags = [] {
    std::array<TagId, kHitRows.size()> out{};
    for (std::size_t i = 0; i < kHitRows.size(); ++i) out[i] = guntag::idOf(kHitRows[i].tag);
    return out;
  }();
  return tags;
}

}  // namespace

void Destructable::DeductHealth() {
  const World& w = world();
  const auto& rowTags = hitRowTags();
  // The loop does not stop at the first match. With Player2 and Player3 both present, 100 health
  // loses 10, then 20, then the final 20 again, and 50 is left.
  for (std::size_t i = 0; i < kHitRows.size(); ++i) {
    if (guntag::present(w, rowTags[i])) {
      deductHealth = kHitRows[i].amount;
      takeHit(kHitRows[i].amount);
    }
  }
  static const TagId player10 = guntag::idOf(guntag::Player10);
  if (guntag::present(w, player10)) deductHealth = kPlayer10Hit;
  // Runs on every hit, with whatever deductHealth holds by now: the last matching row, the
  // Player10 amount or, when neither applies, the value it had before.
  takeHit(deductHealth);
}

void Destructable::takeHit(float amount) {
  // Health may fall below zero here; destruction waits for update, so several calls within one hit
  // cannot score several kills.
  Enemyhealth -= amount;
  show(healthBarUI);
  show(EnemyShield);
  show(SkullBlastEffect);
  startRoutine(hideHitDisplay());
}

Routine Destructable::hideHitDisplay() {
  co_await waitSeconds(kHitDisplaySeconds);
  hide(healthBarUI);
  hide(EnemyShield);
  hide(SkullBlastEffect);
}

void Destructable::ResetTarget() {
  // TC3 is shared, so resetting one target clears the mark for all; TC2 is refreshed only when a
  // TargetCount is bound.
  TC3 = false;
  if (targetCount) TC2 = targetCount->totalTargetValue;
  Enemyhealth = maxHealth;
  if (Slider* s = slider.get()) s->setValue(1.0f);
}

float Destructable::CalculateHealth() const { return Enemyhealth / maxHealth; }

void Destructable::update() {
  if (Slider* s = slider.get()) s->setValue(CalculateHealth());
  // Asked again each frame while health is at or below zero, so a target that found no gun tag
  // goes as soon as one is present.
  if (Enemyhealth <= 0.0f) DestroySkull();
  Enemyhealth = std::min(Enemyhealth, maxHealth);
}

void Destructable::spawn(const TemplateRef& effect) {
  if (effect) world().instantiate(*effect.target, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Destructable::score() {
  ScoreScript::scoreValue += kScorePerTarget;
  if (TargetCount* count = targetCount.get()) count->targetValue += 1;
  PreferenceStore& prefs = world().prefs();
  // Adds to the stored amount by reading it first: 250 coins become 350. This total is kept apart
  // from scoreValue, which grows by the same step.
  prefs.writeInt(prefkey::Coins, prefs.readInt(prefkey::Coins) + kScorePerTarget);
  Log::info("TARGET destroyed + 100 Coins");
}

void Destructable::DestroySkull() {
  // Stops a second call, from another frame or through the bound operation, from scoring the
  // target again.
  if (destroyed_) return;
  World& w = world();
  // Indexed by position in guntag::kSpecial, so the two lists must keep the same order and this
  // one needs an entry for each tag there.
  const TemplateRef* specialEffects[] = {&SG1_Effect, &SG2_Effect, &SG3_Effect, &SG4_Effect};
  const TemplateRef* leaves = nullptr;
  for (std::size_t i = 0; i < guntag::kSpecial.size() && !leaves; ++i) {
    if (guntag::present(w, guntag::kSpecial[i])) leaves = specialEffects[i];
  }
  if (!leaves && guntag::present(w, guntag::Snipers)) leaves = &skullEffect;
  // Plain guns are tried last: a special tag wins over the sniper, and either one rules out the
  // plain pair of effects.
  const bool plainGun =
      !leaves && std::any_of(kPlainKillOrder.begin(), kPlainKillOrder.end(),
                             [&](std::string_view tag) { return guntag::present(w, tag); });
  // Returns before destroyed_ is set; otherwise a call without a gun would block the real kill
  // later.
  if (!leaves && !plainGun) return;

  destroyed_ = true;
  if (plainGun) {
    spawn(skullEffect);
    spawn(_specialEffect);
  } else {
    spawn(*leaves);
  }
  if (SceneObject* visual = _skullDestroyed.get()) w.destroy(*visual);
  // The steps below still use this component's members, so they rely on destroy not deleting the
  // object on the spot.
  w.destroy(object());
  if (plainGun) Log::info("Destroy");
  score();
  // Comes after score so that this kill is included: targetValue goes from 2 to 3 and TC1 records
  // 3. Special and sniper kills raise targetValue but leave TC1 as it was. GameComplete runs last
  // and sees the new count.
  if (plainGun && targetCount) TC1 = targetCount->targetValue;
  if (TargetCount* count = targetCount.get()) count->GameComplete();
}

void Destructable::TargetCheck2() {
  Log::info("OH BABY111");
  Log::info("{}", TC1);
  Log::info("{}", TC2);
  // Tests for exactly 3, so a TC1 of 4 does not set the mark; a mark already set is left alone.
  if (TC1 == 3) TC3 = true;
}

void Destructable::describe(Describer<Destructable>& d) {
  d.field("_skullDestroyed", &Destructable::_skullDestroyed)
      .field("_specialEffect", &Destructable::_specialEffect)
      .field("SG1_Effect", &Destructable::SG1_Effect)
      .field("SG2_Effect", &Destructable::SG2_Effect)
      .field("SG3_Effect", &Destructable::SG3_Effect)
      .field("SG4_Effect", &Destructable::SG4_Effect)
      .field("skullEffect", &Destructable::skullEffect)
      .field("targetCount", &Destructable::targetCount)
      .field("SkullBlastEffect", &Destructable::SkullBlastEffect)
      .field("EnemyShield", &Destructable::EnemyShield)
      .field("healthBarUI", &Destructable::healthBarUI)
      .field("slider", &Destructable::slider)
      .field("Enemyhealth", &Destructable::Enemyhealth)
      .field("maxHealth", &Destructable::maxHealth)
      .field("deductHealth", &Destructable::deductHealth)
      .field("wlvl", &Destructable::wlvl)
      .operation("DeductHealth", &Destructable::DeductHealth)
      .operation("start", &Destructable::ResetTarget)
      .operation("DestroySkull", &Destructable::DestroySkull);
}

}  // namespace zq::Strikeframe
