// The weapon's trigger: fire rate, dry fire, running dry at both kinds of level, ray hits and
// their effects, spread and camera kick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/device/Device.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "tests/game/shooter/WeaponFixture.h"

namespace zq::test {
namespace {

// Decals are attached to the object that was hit, so counting its direct children by name counts
// the marks left on it. Deeper descendants are not looked at.
int childrenNamed(SceneObject& o, std::string_view name) {
  int n = 0;
  for (Transform* child : o.transform().children()) n += child->object().name() == name ? 1 : 0;
  return n;
}

/// The rotation is the one of these Euler angles (degrees).
::testing::AssertionResult turnedBy(const glm::quat& q, glm::vec3 degrees) {
  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle between the two, so a limit of 1 - 1e-6 lets through about 0.16 degrees. The
  // Euler angles below serve just the failure message.
  if (std::abs(glm::dot(q, quatFromEuler(degrees))) > 1.0f - 1e-6f) return ::testing::AssertionSuccess();
  const glm::vec3 e = eulerFromQuat(q);
  return ::testing::AssertionFailure() << "turned by (" << e.x << ", " << e.y << ", " << e.z << ")";
}

TEST_F(WeaponTest, HeldFireShootsOnceEveryDelayAndEachShotTakesABullet) {
  attackFields["delay"] = 0.125;
  ASSERT_TRUE(loadArmed());
  holdFire();
  // Both 0.03125 and 0.125 are exact in binary, so no rounding error builds up and shots fall on
  // every fourth frame. 32 frames give 8 shots, which leaves 30 - 8 = 22 bullets and takes 80 of
  // the dummy's 100 health.
  for (int i = 0; i < 32; ++i) frame(0.03125f);  // one second, four frames per shot
  EXPECT_EQ(mixer().playCount("shot"), 8u);
  EXPECT_EQ(reload().bulletCount, 22);
  EXPECT_EQ(health("Dummy"), 100 - 8 * 10);
}

TEST_F(WeaponTest, LastBulletFiresOnceAndOnlyAFreshPressClicksDry) {
  reloadFields["bulletCount"] = 1;
  ASSERT_TRUE(loadArmed());
  holdFire();
  // 30 frames of 0.02 s are 0.6 s, six times the fire delay, so there is ample time for a second
  // shot or a dry click if holding the key could cause one.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(mixer().playCount("shot"), 1u);
  EXPECT_EQ(mixer().playCount("dry"), 0u) << "holding on after the last shot stays silent";
  EXPECT_EQ(reload().bulletCount, 0);

  // The release needs a frame to be seen; without it the next holdFire() would not be a fresh
  // press. The click then comes once in 0.6 s of holding, so it answers the press and does not
  // repeat with the fire delay.
  releaseFire();
  frame();
  holdFire();
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(mixer().playCount("dry"), 1u);
  EXPECT_EQ(mixer().playCount("shot"), 1u);
}

TEST_F(WeaponTest, NoShotWhileReloadingAndFireResumesAfter) {
  // A full magazine would refuse the reload, so the test starts with 20 of 30.
  reloadFields["bulletCount"] = 20;
  ASSERT_TRUE(loadArmed());
  tap(Key::R);
  ASSERT_TRUE(reload().IsReloading());
  holdFire();
  for (int i = 0; i < 40; ++i) frame();  // 0.8 s of the 1 s reload
  EXPECT_EQ(mixer().playCount("shot"), 0u);
  EXPECT_EQ(reload().bulletCount, 20);
  for (int i = 0; i < 15; ++i) frame();
  EXPECT_FALSE(reload().IsReloading());
  // At least one shot is asked for, because the frame on which the reload ends decides how many
  // fit in. The reserve is exact: 90 less the 10 bullets that were missing, and later shots do not
  // touch it.
  EXPECT_GE(mixer().playCount("shot"), 1u);
  EXPECT_EQ(reload().clipCount, 80);
}

TEST_F(WeaponTest, RunningDryBelowLevel44FailsTheLevelOneAndAHalfSecondsLater) {
  reloadFields["bulletCount"] = 1;
  reloadFields["clipCount"] = 0;
  ASSERT_TRUE(loadArmed());
  // 43 is the last level with this rule; RefillTest takes up at 44. The level is written before
  // the only bullet is fired, since running dry is what decides between the two.
  t.world.prefs().writeInt(prefkey::LevelID, 43);
  holdFire();
  frame();
  EXPECT_FALSE(t.world.find("LevelFailed")) << "hidden at start-up";
  ASSERT_EQ(reload().bulletCount, 0);
  releaseFire();
  // 1.4 s and then another 0.2 s close in on the 1.5 s delay from both sides: the panel must still
  // be hidden at the first check and shown at the second.
  t.run(1.4f);
  EXPECT_FALSE(t.world.find("LevelFailed"));
  t.run(0.2f);
  EXPECT_TRUE(t.world.find("LevelFailed"));
}

// reserveAfter is the reserve right after running dry. Online it is the smaller of 50 and
// maxClipCount; offline it stays at 0.
struct RefillCase {
  const char* name;
  bool online;
  int maxClipCount;
  int reserveAfter;
  std::size_t popups;
};

class RefillTest : public WeaponTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, RunningDryFromLevel44OffersARefillOnlineOncePerEmptying) {
  const RefillCase& c = GetParam();
  reloadFields["bulletCount"] = 1;
  reloadFields["clipCount"] = 0;
  reloadFields["maxClipCount"] = c.maxClipCount;
  ASSERT_TRUE(loadArmed());
  t.world.prefs().writeInt(prefkey::LevelID, 44);
  // Reachability is set before the shot, because the refill is decided on the very frame that
  // empties the magazine.
  Device::of(t.world).setNetworkReachable(c.online);
  holdFire();
  frame();
  EXPECT_EQ(reload().clipCount, c.reserveAfter) << "at once, on the frame the weapon runs dry";
  releaseFire();
  // 3 seconds is twice the delay of the level-failed panel, so neither the panel nor a second
  // refill or popup can be just late.
  t.run(3.0f);
  EXPECT_EQ(reload().clipCount, c.reserveAfter);
  // Without a popup kit in the scene each request is one warning naming the popup.
  EXPECT_EQ(t.logs.count("'RefillHealth'"), c.popups);
  EXPECT_FALSE(t.world.find("LevelFailed"));
}

// capacity_0 still asks for the popup although min(50, 0) adds nothing. Offline there is no popup
// and no bullets, and the level does not fail either.
INSTANTIATE_TEST_SUITE_P(Cases, RefillTest,
                         ::testing::Values(RefillCase{"capped_at_50", true, 90, 50, 1},
                                           RefillCase{"capped_at_capacity", true, 20, 20, 1},
                                           RefillCase{"offline", false, 90, 0, 0},
                                           RefillCase{"capacity_0", true, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// material and effects are JSON text put into the scene and the ammunition as they stand, so the
// material "null" means a collider without one.
struct HitCase {
  const char* name;
  const char* material;
  const char* effects;
  int decals;
  std::size_t sounds;
};

class RayHitTest : public WeaponTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(RayHitTest, ARayDamagesAndPushesWhatItHitsAndLeavesTheSurfacesEffects) {
  const HitCase& c = GetParam();
  // 500 on a body of 50 kg keeps the push far above the 0.1 threshold checked below.
  attackFields["attackImpulse"] = 500;
  rayBulletFields["bulletHitEffects"] = nlohmann::json::parse(c.effects);
  // templates is the body of a JSON list that already holds Hole, hence the leading comma.
  templates += R"(, {"name": "Chip", "object": {"name": "Chip"}})";
  ASSERT_TRUE(loadArmed(dummy("Bare", {0.0f, 1.7f, 5.0f}, c.material)));
  // Bare is placed exactly where the dummy stands, so the dummy is switched off to leave the ray a
  // single target.
  t.object("Dummy").setActive(false);
  holdFire();
  frame();
  releaseFire();
  frame();
  SceneObject& target = t.object("Bare");
  EXPECT_EQ(health("Bare"), 90);
  EXPECT_GT(target.getComponent<RigidBody>()->velocity().z, 0.1f) << "pushed along the shot";
  // Both names are added up, so the case with two Wood entries needs one Hole and one Chip. Its
  // Metal entry between them must add nothing, or the sum would be 3.
  EXPECT_EQ(childrenNamed(target, "Hole") + childrenNamed(target, "Chip"), c.decals);
  EXPECT_EQ(mixer().playCount("thud") + mixer().playCount("crack"), c.sounds);
}

// Every entry with the surface's name takes part, unlike the spread table, where the last match
// wins. An entry without HitSound still leaves its decal.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayHitTest,
    ::testing::Values(
        HitCase{"wood", R"({"name": "Wood"})", R"([{"SurfaceName": "Wood", "HitDecal": ["Hole"], "HitSound": ["thud"]}])", 1, 1},
        HitCase{"no_material", "null", R"([{"SurfaceName": "Wood", "HitDecal": ["Hole"], "HitSound": ["thud"]}])", 0, 0},
        HitCase{"other_surface", R"({"name": "Metal"})", R"([{"SurfaceName": "Wood", "HitDecal": ["Hole"], "HitSound": ["thud"]}])", 0, 0},
        HitCase{"two_entries_for_one_surface", R"({"name": "Wood"})",
                R"([{"SurfaceName": "Wood", "HitDecal": ["Hole"], "HitSound": ["thud"]},
                    {"SurfaceName": "Metal", "HitDecal": ["Hole"], "HitSound": ["thud"]},
                    {"SurfaceName": "Wood", "HitDecal": ["Chip"], "HitSound": ["crack"]}])", 2, 2},
        HitCase{"decal_without_sound", R"({"name": "Wood"})", R"([{"SurfaceName": "Wood", "HitDecal": ["Hole"]}])", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponTest, SpreadFollowsTheAnimationStateAndTheLastMatchingEntryWins) {
  // Each minimum equals its maximum, so the random pick has one possible result. Idle appears
  // twice, as (1, 2) and (3, -4), to show which entry counts.
  attackFields["spreadSystem"] = nlohmann::json::parse(R"({"bulletSpreadParams": [
      {"state": "Idle", "minX": 1, "maxX": 1, "minY": 2, "maxY": 2},
      {"state": "Walk", "minX": -5, "maxX": -5, "minY": 0, "maxY": 0},
      {"state": "Idle", "minX": 3, "maxX": 3, "minY": -4, "maxY": -4}]})");
  ASSERT_TRUE(loadArmed());
  holdFire();
  frame();
  EXPECT_TRUE(turnedBy(muzzle().transform().localRotation(), {3.0f, -4.0f, 0.0f}))
      << "a single ray keeps the spread's turn after the shot";

  weaponState().state = "Run";  // no entry: the muzzle stays as it is
  // Fire is still held, and 0.2 s is two fire delays, so the weapon shoots again in the new state
  // before the muzzle is read.
  t.run(0.2f);
  EXPECT_TRUE(turnedBy(muzzle().transform().localRotation(), {3.0f, -4.0f, 0.0f}));

  weaponState().state = "Walk";
  t.run(0.2f);
  EXPECT_TRUE(turnedBy(muzzle().transform().localRotation(), {-5.0f, 0.0f, 0.0f}));
}

TEST_F(WeaponTest, AMultiRayShotScattersItsRaysAndResetsTheMuzzle) {
  // Eight rays leave with one trigger pull, and each takes its own 10 damage, so a single shot
  // costs the dummy 80. The spread turns the muzzle by (2, 2), and the last check shows that none
  // of it remains, whereas a single ray leaves it.
  rayBulletFields["numberbullet"] = 8;
  rayBulletFields["variance"] = 3;
  attackFields["spreadSystem"] = nlohmann::json::parse(R"({"bulletSpreadParams": [
      {"state": "Idle", "minX": 2, "maxX": 2, "minY": 2, "maxY": 2}]})");
  ASSERT_TRUE(loadArmed());
  holdFire();
  frame();
  releaseFire();
  frame();
  // 5 m times the tangent of 3 degrees is about 0.26 m, inside the 0.5 m from the middle of the
  // dummy to its side.
  EXPECT_EQ(health("Dummy"), 100 - 8 * 10) << "3 degrees at 5 m stays on the dummy";
  EXPECT_EQ(childrenNamed(t.object("Dummy"), "Hole"), 8);
  EXPECT_TRUE(turnedBy(muzzle().transform().localRotation(), glm::vec3(0.0f)));
  // The eight holes are not all in one spot.
  glm::vec3 lo(1e9f), hi(-1e9f);
  // The dummy is built without children, so all of these are holes. lo and hi start beyond any
  // real position and close around the holes; the diagonal of that box must exceed 1 cm.
  for (Transform* child : t.object("Dummy").transform().children()) {
    lo = glm::min(lo, child->position());
    hi = glm::max(hi, child->position());
  }
  EXPECT_GT(glm::length(hi - lo), 0.01f);
}

TEST_F(WeaponTest, TheCameraKickClimbsAndStaysUnlessTheCameraIsLocked) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "free");
    // The spread is replaced as a whole in each round, and loadArmed() builds a new scene from it,
    // so the locked round starts with a level camera and a full magazine.
    attackFields["spreadSystem"] = {{"amplitudeX", 0.01}, {"force", 5}, {"speed", 0.5}, {"lockCamera", locked}};
    ASSERT_TRUE(loadArmed());
    holdFire();
    t.run(0.5f);
    releaseFire();
    // The half second without fire gives the camera time to come back down. The free camera must
    // keep its climb, so nothing may undo it; forward().y above 0.05 is a pitch of roughly 3
    // degrees.
    t.run(0.5f);
    const float aim = camera().transform().forward().y;
    if (locked) {
      EXPECT_NEAR(aim, 0.0f, 1e-3f);
    } else {
      EXPECT_GT(aim, 0.05f) << "the aim climbed";
    }
  }
}

TEST_F(WeaponTest, CountsAndFireRateSurviveAWeaponSwitch) {
  ASSERT_TRUE(loadArmed());
  holdFire();
  t.run(0.3f);
  releaseFire();
  frame();
  // The count after 0.3 s of fire is remembered, not fixed, since what matters is that it is the
  // same after the switch.
  const int left = reload().bulletCount;
  ASSERT_LT(left, 30);
  SceneObject& rifle = t.object("Rifle");
  // Switching a weapon away is done by deactivating its object; the counts must stay in the
  // component, not go back to the loaded 30.
  rifle.setActive(false);
  t.run(0.5f);
  rifle.setActive(true);
  frame();
  EXPECT_EQ(reload().bulletCount, left);
  EXPECT_EQ(reload().clipCount, 90);
}

TEST_F(WeaponTest, PuttingTheWeaponAwayCutsAReloadShort) {
  reloadFields["bulletCount"] = 10;
  ASSERT_TRUE(loadArmed());
  tap(Key::R);
  ASSERT_TRUE(reload().IsReloading());
  SceneObject& rifle = t.object("Rifle");
  rifle.setActive(false);
  // Two seconds is twice the reload time. A reload that ran on while the weapon was away would
  // have filled the magazine to 30, and the check below expects 10.
  t.run(2.0f);
  rifle.setActive(true);
  EXPECT_FALSE(reload().IsReloading()) << "a reload that never ends would lock the trigger";
  EXPECT_EQ(reload().bulletCount, 10);
  holdFire();
  frame();
  // One bullet less after one frame proves that the trigger answers again, which a reload still
  // marked as running would prevent.
  EXPECT_EQ(reload().bulletCount, 9);
}

}  // namespace
}  // namespace zq::test
