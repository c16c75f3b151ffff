// The weapon in a target level: its rays reach the skulls and the witch, and running dry
// decides the level only while it is still open.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/LevelOutcome.h"
#include "tests/game/shooter/WeaponFixture.h"

namespace zq::test {
namespace {

using Strikeframe::LevelOutcome;

/// A target where the dummy stands (5 m ahead), in place of it.
std::string target(const std::string& name, const std::string& component) {
  // Joins raw pieces of JSON, so `component` must be one complete JSON object. The hidden child
  // takes the name plus "Shield": "Skull" gives "SkullShield", the id that the shield fields of
  // the callers refer to.
  return R"({"name": ")" + name + R"(", "position": [0, 1.7, 5], "components": [
      {"type": "BoxCollider", "fields": {"size": [1, 2, 0.4]}}, )" + component + R"(],
    "children": [{"id": ")" + name + R"(Shield", "name": ")" + name + R"(Shield", "active": false}]})";
}

TEST_F(WeaponTest, ARayTakesASkullsHealthAndRaisesTheWitchsShield) {
  ASSERT_TRUE(loadArmed(target("Skull", R"({"type": "Destructable", "fields": {
      "Enemyhealth": 100, "maxHealth": 100, "deductHealth": 30, "EnemyShield": {"ref": "SkullShield"}}})")));
  // The dummy stands at the same spot, so it is switched off to leave the ray to the target.
  t.object("Dummy").setActive(false);
  holdFire();
  frame();
  releaseFire();
  frame();
  EXPECT_FLOAT_EQ(t.component<Strikeframe::Destructable>("Skull").Enemyhealth, 70.0f) << "no gun tag: the skull's own amount";
  EXPECT_TRUE(t.world.find("SkullShield"));

  ASSERT_TRUE(loadArmed(target("Witch", R"({"type": "WitchHit", "fields": {"shield": {"ref": "WitchShield"}}})")));
  t.object("Dummy").setActive(false);
  holdFire();
  frame();
  releaseFire();
  frame();
  EXPECT_TRUE(t.world.find("WitchShield")) << t.logs.text();
  // One frame has passed since the firing frame, and 0.6 s more is clear of the half second.
  t.run(0.6f);
  EXPECT_FALSE(t.world.find("WitchShield")) << "dropped 0.5 s after the hit";
}

TEST_F(WeaponTest, RunningDryFailsAnOpenLevelAndLeavesAWonOneWon) {
  for (bool wonFirst : {false, true}) {
    SCOPED_TRACE(wonFirst ? "won first" : "open");
    // One round loaded and no clip in reserve, so a single shot runs the gun dry with no reload to
    // follow.
    reloadFields["bulletCount"] = 1;
    reloadFields["clipCount"] = 0;
    ASSERT_TRUE(loadArmed());
    t.world.prefs().writeInt(prefkey::LevelID, 3);
    LevelOutcome& outcome = LevelOutcome::of(t.world);
    if (wonFirst) {
      // The win is claimed before the shot, so the empty gun meets a level that is already decided
      // and must leave it so.
      ASSERT_TRUE(outcome.claimWin());
    }
    holdFire();
    frame();
    releaseFire();
    ASSERT_EQ(reload().bulletCount, 0);
    EXPECT_EQ(outcome.failed(), !wonFirst) << "decided on the frame the gun runs dry";
    // Nothing is shown at 1.4 s in either case; by 1.6 s the open level has its failed panel and
    // the won one still has none.
    t.run(1.4f);
    EXPECT_FALSE(outcome.resultPanelShown());
    t.run(0.2f);
    EXPECT_EQ(t.world.find("LevelFailed") != nullptr, !wonFirst);
    EXPECT_EQ(outcome.resultPanelShown(), !wonFirst) << "the failed panel is what the summary reports";
    EXPECT_EQ(outcome.won(), wonFirst);
  }
}

}  // namespace
}  // namespace zq::test
