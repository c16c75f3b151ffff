// Launched projectiles and their blast, thrown objects, melee blows, and the weapons whose
// projectile is missing a part.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.h"
#include "game/shooter/weapons/PhysicsBullet.h"
#include "tests/game/shooter/WeaponFixture.h"

namespace zq::test {
namespace {

// Fires or swings weapons at dummies in a small scene and checks the health, velocity, decals,
// sounds and log lines that result. The launcher tests change the rocket's JSON first, then
// loadLauncher adds it as a template and loads the armed player, so later edits would have no
// effect. The throw and melee tests use the weapon fixture directly, with their own templates or
// objects. Time is then run past the flight, delay or lifetime in question before anything is
// checked.
class LauncherTest : public WeaponTest {
 protected:
  LauncherTest() {
    attackFields["attackType"] = 1;
    attackFields["bullet"] = "Rocket";
    attackFields["attackImpulse"] = 10;  // a 1 kg rocket at 10 m/s
  }
  // Tests patch these fields before loadLauncher, which writes them into the template text.
  nlohmann::json rocketFields = nlohmann::json::parse(
      R"({"damage": 30, "radius": 3, "power": 5000, "lifetime": 5, "destroyOnHit": true,
          "bulletHitEffects": [{"SurfaceName": "Wood", "HitDecal": ["Hole"]}]})");
  std::string rocketComponents = R"({"type": "RigidBody", "fields": {"mass": 1, "useGravity": false}},
                                    {"type": "SphereCollider", "fields": {"radius": 0.1}})";

  bool loadLauncher(const std::string& more = "") {
    // Each call appends another Rocket template to the list, so call it once per test.
    templates += R"(, {"name": "Rocket", "object": {"name": "Rocket", "components": [)" + rocketComponents +
                 R"(, {"type": "PhysicsBullet", "fields": )" + rocketFields.dump() + "}]}}";
    return loadArmed(more);
  }
  // Holds fire for a single frame and runs none after the release, so callers must run time on to
  // see the flight or the hit.
  void fireOnce() {
    holdFire();
    frame();
    releaseFire();
  }
};

TEST_F(LauncherTest, TheBlastHurtsEveryColliderInRangeOnceWithoutFallOff) {
  // Near stands 2 m beside the impact with two colliders; Far is out of the blast's reach.
  const std::string twin = R"({"name": "Near", "position": [2, 1.7, 5], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.5, 2, 0.4]}},
        {"type": "BoxCollider", "fields": {"size": [0.5, 2, 0.4], "center": [0, 0, 0.5]}},
        {"type": "RigidBody", "fields": {"mass": 50, "useGravity": false}},
        {"type": "AIHealth", "fields": {"health": 100, "maxHealth": 100}}]})";
  ASSERT_TRUE(loadLauncher(twin + "," + dummy("Far", {8.0f, 1.7f, 5.0f})));
  fireOnce();
  t.run(1.0f);
  // The struck target is hurt twice by one rocket, 30 from the hit itself and 30 from the blast
  // that follows, which does not spare it.
  EXPECT_EQ(health("Dummy"), 100 - 30 - 30) << "the direct hit, then the blast";
  EXPECT_EQ(health("Near"), 100 - 2 * 30) << "once per collider, full damage at 2 m";
  EXPECT_EQ(health("Far"), 100);
  EXPECT_GT(glm::length(t.object("Near").getComponent<RigidBody>()->velocity()), 0.1f) << "pushed by the blast";
  EXPECT_EQ(t.world.find("Rocket"), nullptr) << "destroyed on hit";
  EXPECT_EQ(t.object("Dummy").transform().children().size(), 1u) << "one hole where it struck";
}

TEST_F(LauncherTest, AVolleyScattersAndResetsTheMuzzleAndTheProjectileEndsAfterItsLifetime) {
  rocketFields["numberBullet"] = 3;
  rocketFields["variance"] = 40;
  rocketFields["lifetime"] = 0.5;
  ASSERT_TRUE(loadLauncher());
  // With the target out of the way the rockets have nothing to strike there, and it is their
  // lifetime that ends them.
  t.object("Dummy").setActive(false);
  fireOnce();
  EXPECT_EQ(t.world.findObjectsOfType<Strikeframe::PhysicsBullet>().size(), 3u) << "the launcher's own inactive copy is not counted";
  // A w of 1 means no rotation at all: the scatter turns the muzzle for the shots and must put it
  // back, or later shots would start askew.
  EXPECT_NEAR(muzzle().transform().localRotation().w, 1.0f, 1e-6f);
  // Just past the lifetime of 0.5 s set above.
  t.run(0.6f);
  EXPECT_TRUE(t.world.findObjectsOfType<Strikeframe::PhysicsBullet>().empty());
}

TEST_F(LauncherTest, ABulletWithoutAPhysicsBulletIsReportedOnceAndLaunchesNothing) {
  rocketComponents = R"({"type": "RigidBody", "fields": {"mass": 1, "useGravity": false}})";
  // Written out here because loadLauncher would add the PhysicsBullet that this test leaves off.
  templates += R"(, {"name": "Rocket", "object": {"name": "Rocket", "components": [)" + rocketComponents + "]}}";
  ASSERT_TRUE(loadArmed());
  for (int shot = 0; shot < 2; ++shot) {
    fireOnce();
    t.run(0.3f);
  }
  EXPECT_EQ(t.logs.count("'Rocket' has no PhysicsBullet"), 1u);
  // A projectile that cannot be launched still uses up its round and plays the shot sound.
  EXPECT_EQ(reload().bulletCount, 28) << "the shots themselves still happen";
  EXPECT_EQ(mixer().playCount("shot"), 2u);
  EXPECT_EQ(t.world.find("Rocket"), nullptr);
}

TEST_F(WeaponTest, AThrowLeavesAfterItsDelayAndOneWithoutABodyIsReportedOnce) {
  attackFields["attackType"] = 2;
  attackFields["bullet"] = "Crate";
  // For a throw, attackType 2, this field is a time in seconds and not a distance.
  attackFields["attackRange"] = 0.5;  // release delay
  attackFields["attackImpulse"] = 5;
  attackFields["delay"] = 0.6;
  templates += R"(, {"name": "Crate", "object": {"name": "Crate", "components": [
      {"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}}, {"type": "RigidBody", "fields": {"mass": 1}}]}},
      {"name": "Stone", "object": {"name": "Stone"}})";
  ASSERT_TRUE(loadArmed());
  t.object("Dummy").setActive(false);
  holdFire();
  frame();
  releaseFire();
  // With the firing frame this makes 0.46 s, just short of the 0.5 s release delay; the next run
  // takes it to 0.56 s.
  t.run(0.44f);
  EXPECT_EQ(t.world.find("Crate"), nullptr);
  t.run(0.1f);
  SceneObject* crate = t.world.find("Crate");
  ASSERT_NE(crate, nullptr);
  // An impulse of 5 on a 1 kg crate gives about 5 m/s, so the bound only asks that it flies
  // forward.
  EXPECT_GT(crate->getComponent<RigidBody>()->velocity().z, 1.0f);

  attackFields["bullet"] = "Stone";  // no body to push
  // Loads the scene again to pick up the new bullet name. The Stone template was added before the
  // first load, so templates must not be extended a second time.
  ASSERT_TRUE(loadArmed());
  for (int shot = 0; shot < 2; ++shot) {
    holdFire();
    frame();
    releaseFire();
    // Covers both the 0.5 s release and the 0.6 s delay between attacks, so the second shot is not
    // refused.
    t.run(1.0f);
  }
  EXPECT_EQ(reload().bulletCount, 28);
  EXPECT_EQ(t.logs.count("'Stone' has no RigidBody"), 1u) << "one line, not one per shot";
}

TEST_F(WeaponTest, AMeleeBlowHurtsAndKnocksTheTargetBackAgainstItsFacing) {
  // A bat swung into a dummy that faces +X: the blow lands from -Z, the knock-back goes -X.
  const std::string bat = R"({"name": "Bat", "position": [0, 1.7, 3.5], "components": [
        {"type": "BoxCollider", "fields": {"size": [0.2, 0.2, 0.8]}},
        {"type": "RigidBody", "fields": {"mass": 1, "useGravity": false}},
        {"type": "AudioSource"},
        {"type": "MeleeWeapon", "fields": {"damage": 25, "force": 200,
           "weaponHitSurface": [{"SurfaceName": "Wood", "HitDecal": ["Hole"], "HitSound": ["whack"]}]}}]})";
  ASSERT_TRUE(loadArmed(bat));
  // Turned a quarter about Y, the target faces across the bat's path. That separates the two
  // possible directions: a push along the swing would show in z, one against the facing shows in
  // x.
  t.object("Dummy").transform().setRotation(quatFromEuler({0.0f, 90.0f, 0.0f}));
  // The bat is not held by anyone; its speed of 8 m/s along +Z brings it to the dummy within the
  // half second run below.
  t.object("Bat").getComponent<RigidBody>()->setVelocity({0.0f, 0.0f, 8.0f});
  t.run(0.5f);
  EXPECT_EQ(health("Dummy"), 75);
  EXPECT_LT(t.object("Dummy").getComponent<RigidBody>()->velocity().x, -1.0f);
  // One sound, one decal and one loss of 25 show that the contact was counted as a single blow.
  EXPECT_EQ(mixer().playCount("whack"), 1u);
  EXPECT_EQ(t.object("Dummy").transform().children().size(), 1u);
}

}  // namespace
}  // namespace zq::test
