// The eighteen shipped gun players (content/templates/guns): each carries its gun's tag, holds
// one ray weapon whose shot reaches a skull with that gun's hit, and brings its HUD with the
// level-failed panel its weapon shows.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/GameSetup.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/ui/HUDManager.h"
#include "game/shooter/weapons/WeaponAttackSystem.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"
#include "tests/support/TestWorld.h"

namespace zq::test {
namespace {

// The position in kGuns is the number in the template's name, so the order of the entries matters.
// Four guns in a row share the tag Snipers and can be told apart just by that number.
struct Gun {
  const char* tag;
  float hit;  // a skull's loss per ray
};

// A skull's own amount (5 here) with "Player"; the rest by the gun carried.
constexpr std::array<Gun, 18> kGuns = {{{"Player", 5},          {"Player2", 20},        {"Player3", 40},
                                        {"Player4", 60},        {"Player5", 80},        {"Player6", 86},
                                        {"Player7", 90},        {"Player8", 100},       {"Player9", 110},
                                        {"Player10", 65},       {"Snipers", 300},       {"Snipers", 300},
                                        {"Snipers", 300},       {"Snipers", 300},       {"SpecialPlayer", 400},
                                        {"SpecialPlayer2", 500}, {"SpecialPlayer3", 700}, {"SpecialPlayer4", 1000}}};

// Large enough for a skull to outlast any gun here, even at 1000 per ray, and small enough for a
// float to hold whole-number losses exactly.
constexpr float kSkullHealth = 100000.0f;

TEST(GunTemplates, EachIsTaggedAndItsRayTakesItsGunsHitOffASkull) {
  TestWorld t;
  GameSetup setup(t.world);
  ASSERT_TRUE(setup.loadContent(ZQ_CONTENT_DIR));
  // The content is loaded once, and each gun then gets a fresh scene with an unhurt skull. A
  // failed ASSERT ends the whole test, so the guns after it are not tried; the trace tells which
  // one it was.
  for (std::size_t i = 0; i < kGuns.size(); ++i) {
    const Gun& gun = kGuns[i];
    SCOPED_TRACE("gun " + std::to_string(i));
    // The skull's box is 6 by 6 m at a distance of 8 m, so rays that scatter a little still land.
    // Its deductHealth of 5 is the loss expected for the tag Player.
    ASSERT_TRUE(t.load(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [50, 1, 50]}}]},
        {"name": "Skull", "position": [0, 1.5, 8], "components": [
          {"type": "BoxCollider", "fields": {"size": [6, 6, 0.4]}},
          {"type": "Destructable", "fields": {"Enemyhealth": )" + std::to_string(kSkullHealth) +
                       R"(, "maxHealth": 1e5, "deductHealth": 5}}]}]})"));
    // The identity rotation leaves the player looking down +Z, straight at the skull.
    SceneObject* player = t.world.instantiate("guns/Gun" + std::to_string(i), glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), gun.tag);
    // A few steps let the new player start up before its weapon is looked for and fired.
    t.step(3);

    auto* attack = player->getComponentInChildren<Strikeframe::WeaponAttackSystem>();
    ASSERT_NE(attack, nullptr) << "a weapon in hand";
    EXPECT_EQ(attack->W_AttackType(), Strikeframe::AttackType::RayCast);
    // A missing ray bullet counts as 0 rays, so the check below fails cleanly before anything is
    // fired.
    const int rays = attack->GetRayBullet() ? attack->GetRayBullet()->numberbullet : 0;
    ASSERT_GT(rays, 0);
    // The attack is called directly, so neither a key press nor the fire delay plays a part, and
    // exactly one shot is measured.
    attack->RayCastAttack();
    const float lost = kSkullHealth - t.component<Strikeframe::Destructable>("Skull").Enemyhealth;
    // Every ray has to land for this to hold: a gun with a hit of 20 and 3 rays would have to take
    // 60.
    EXPECT_FLOAT_EQ(lost, gun.hit * static_cast<float>(rays));

    const auto* hud = player->getComponentInChildren<Strikeframe::UI::HUDManager>();
    EXPECT_NE(hud, nullptr);
    SceneObject* failed = attack->GetWeaponReloadSystem()->LevelFailed.get();
    ASSERT_NE(failed, nullptr);
    // Comparing the roots shows that the panel belongs to this player's own hierarchy, not to
    // another object in the scene.
    EXPECT_TRUE(&failed->transform().root() == &player->transform()) << "the failed panel is the gun's own";
  }
}

}  // namespace
}  // namespace zq::test
