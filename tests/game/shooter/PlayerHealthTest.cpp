// The shooter player's health: fall damage, regeneration, death with the death camera and
// revival, the damage overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/shooter/player/PlayerHealth.h"
#include "tests/game/shooter/PlayerFixture.h"

namespace zq {
namespace {

using Strikeframe::PlayerHealth;

/// A player with health and `fallTable` (a JSON list), standing or falling at `position`.
class HealthTest : public test::PlayerTest {
 protected:
  // Adds the health component through extraComponents, so it must run in place of loadPlayer, not
  // after it. healthExtra is pasted into the fields object right behind the fall table and
  // therefore has to start with a comma, or be empty. Children the extra fields refer to, such as
  // the body, must be in extraChildren before the call.
  bool loadHurtable(const std::string& more, glm::vec3 position, const std::string& fallTable,
                    const std::string& healthExtra = "") {
    extraComponents = R"(, {"type": "PlayerHealth", "fields": {"maxHealth": 100, "startHealth": 100,
        "fallDamages": )" + fallTable + healthExtra + "}}";
    return loadPlayer(more, position);
  }
  PlayerHealth& health() { return t.component<PlayerHealth>("Player"); }
  /// Runs frames until the player has been on the ground a while.
  void land() {
    // Runs at least six frames even when the controller reports ground at once, and gives up after
    // 300 frames, or 6 s; the tests' own checks have to catch a player who never landed.
    for (int i = 0; i < 300 && !(cc().isGrounded() && i > 5); ++i) frame();
    frame();
  }
};

// Falls under 3 m or over 10 m match no row and cost nothing.
constexpr const char* kOneRow = R"([{"minHeight": 3, "maxHeight": 10, "damage": 20}])";

// A box 6 m wide and 1 m thick whose upper face lies at `top` and which spans z0 to z1. For top 2,
// z0 2 and z1 12 the centre is at (0, 1.5, 7) and the size is 6 by 1 by 10.
std::string block(const char* name, float top, float z0, float z1) {
  return std::string(R"({"name": ")") + name + R"(", "position": [0, )" + std::to_string(top - 0.5f) + ", " +
         std::to_string((z0 + z1) / 2) + R"(], "components": [{"type": "BoxCollider", "fields": {"size": [6, 1, )" +
         std::to_string(z1 - z0) + "]}}]}";
}

struct DropCase {
  const char* name;
  float height;  // of the drop onto the floor (m)
  int health;    // after landing
};

class Drop : public HealthTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, CostsWhatTheTableSays) {
  const DropCase& c = GetParam();
  // A standing capsule's centre is 0.95 above the ground, half of 1.8 plus the 0.05 skin, so
  // adding that makes the feet drop exactly c.height.
  ASSERT_TRUE(loadHurtable("", {0.0f, c.height + 0.95f, 0.0f}, kOneRow));
  land();
  EXPECT_EQ(health().Health(), c.health) << c.name;
}

// The 12 m drop is free because it lies above the only row's maxHeight: a fall beyond the table is
// not charged at the highest row.
INSTANTIATE_TEST_SUITE_P(Table, Drop,
                         ::testing::Values(DropCase{"two_m", 2.0f, 100}, DropCase{"five_m", 5.0f, 80},
                                           DropCase{"twelve_m", 12.0f, 100}));

// A landing that matches no row leaves the fall's reference height where it was. The 2 m step to
// the lower ledge is therefore still counted when the player reaches the floor, and 2 + 2 = 4 m
// falls into the 3 to 10 m row.
TEST_F(HealthTest, TwoDropsOfTwoMetresCountAsOneOfFourAtTheSecondLanding) {
  // Off a ledge 4 m up onto one 2 m up, then onto the floor.
  ASSERT_TRUE(loadHurtable(block("High", 4.0f, -3.0f, 2.0f) + "," + block("Low", 2.0f, 2.0f, 12.0f),
                           {0.0f, 4.95f, 0.0f}, kOneRow));
  land();
  press(Key::W);
  bool onLow = false;
  for (int i = 0; i < 200 && !onLow; ++i) {
    frame();
    // The upper ledge ends at z = 2, so being grounded past 3 means the whole capsule, 0.4 m in
    // radius, stands on the lower one.
    onLow = cc().isGrounded() && position().z > 3.0f;
  }
  ASSERT_TRUE(onLow);
  EXPECT_EQ(health().Health(), 100) << "2 m matches no row";
  // W is still held from above, so the player walks on over the lower ledge's end at z = 12.
  for (int i = 0; i < 200 && !(cc().isGrounded() && position().z > 13.0f); ++i) frame();
  // Standing on the floor puts the centre at 0.95; this fails if the loop merely ran out of frames
  // up on the ledge.
  EXPECT_LT(position().y, 1.0f);
  EXPECT_EQ(health().Health(), 80) << "the two drops add up to 4 m";
}

TEST_F(HealthTest, FallsAreMeasuredFromWhereThePlayerStartsAndIsPlaced) {
  // Far below y = 0, as the target levels are, with a table that has no gap above 3 m.
  const char* table = R"([{"minHeight": 3, "maxHeight": 10, "damage": 20},
                          {"minHeight": 10, "maxHeight": 1000, "damage": 50}])";
  // The player starts 1 m above the block's top and drops only about 0.05 m. Measured from y = 0
  // it would be a fall of some 73 m, which the second row would charge with 50.
  ASSERT_TRUE(loadHurtable(block("Deep", -74.0f, -5.0f, 5.0f) + "," + block("Deeper", -90.0f, 20.0f, 30.0f),
                           {0.0f, -73.0f, 0.0f}, table));
  land();
  EXPECT_EQ(health().Health(), 100) << "the first landing is no 74 m fall";

  // Killed, then revived 16 m lower, as a respawn point does.
  health().TakeDamage(100);
  for (int i = 0; i < 5; ++i) frame();
  health().Health(health().MaxHealth());
  // Placed at standing height on the deeper block, -90 + 0.95. No frame runs between the revival
  // and the move, so the 16 m change in height must not be taken for a fall, which would cost 50.
  t.object("Player").transform().setPosition({0.0f, -89.05f, 25.0f});
  land();
  EXPECT_EQ(health().Health(), 100);
  EXPECT_NEAR(health().FallReference(), position().y, 0.2f);
}

// ---------------------------------------------------------------- regeneration

class Regeneration : public ::testing::Test {
 protected:
  // Works because t is declared before setup: members are built in the order of their declaration,
  // so t.world exists by then.
  Regeneration() : setup(t.world) {}

  /// A bare health component healing `value` every `interval` s after `time` s at peace.
  void load(int value, float interval, float time) {
    t.load(R"({"objects": [{"name": "Player", "components": [{"type": "PlayerHealth", "fields": {
        "maxHealth": 100, "startHealth": 100, "useRegeniration": true,
        "regenerationSettings": {"value": )" +
           std::to_string(value) + R"(, "interval": )" + std::to_string(interval) + R"(, "time": )" +
           std::to_string(time) + "}}}]}]}");
    // One frame runs before the tests deal damage, so their waits are timed on a component that is
    // already updating.
    t.step();
  }
  PlayerHealth& health() { return t.component<PlayerHealth>("Player"); }

  test::TestWorld t;
  GameSetup setup;
};

// After the wait of 1 s the step of 7 would lift 95 to 102, so it stops at 100. The routine still
// sits out that step's 0.5 s interval, which is why it counts as regenerating at 1.1 s and has
// ended by 1.6 s.
TEST_F(Regeneration, OneStepToTheMaximumThenTheRoutineEnds) {
  load(7, 0.5f, 1.0f);
  health().TakeDamage(5);
  t.run(0.9f);
  EXPECT_EQ(health().Health(), 95) << "still waiting";
  t.run(0.2f);
  EXPECT_EQ(health().Health(), 100) << "one step of 7, capped";
  EXPECT_TRUE(health().Regenerating());
  t.run(0.5f);
  EXPECT_FALSE(health().Regenerating());
  t.run(3.0f);
  EXPECT_EQ(health().Health(), 100);
}

// Damage does not restart the wait at once. The first wait runs out at 2 s, finds the health
// changed, and a second lasts until 4 s: still 40 at 3.9 s, then 45 at 4.1 s.
TEST_F(Regeneration, DamageWhileWaitingWaitsAgain) {
  load(5, 1.0f, 2.0f);
  health().TakeDamage(50);
  t.run(1.0f);
  health().TakeDamage(10);  // in the middle of the wait
  t.run(2.9f);              // the first wait ended with the health changed: a second began
  EXPECT_EQ(health().Health(), 40);
  t.run(0.2f);
  EXPECT_EQ(health().Health(), 45);
}

TEST_F(Regeneration, DamageWhileHealingGoesBackToWaiting) {
  load(5, 1.0f, 2.0f);
  health().TakeDamage(50);
  t.run(2.1f);
  EXPECT_EQ(health().Health(), 55);
  t.run(0.5f);
  health().TakeDamage(10);
  // The hit came at 2.6 s, so this stops at 4.9 s, just before the new wait ends at 5 s.
  t.run(2.3f);  // the step's interval ends at 3 s, then a full wait of 2 s
  EXPECT_EQ(health().Health(), 45);
  t.run(0.2f);
  EXPECT_EQ(health().Health(), 50);
}

TEST_F(Regeneration, DeathStopsItForGood) {
  load(20, 0.2f, 0.5f);
  health().TakeDamage(30);
  t.run(0.3f);
  // The routine counts as regenerating during its wait too: at 0.3 s nothing has been healed yet,
  // as the wait lasts 0.5 s.
  ASSERT_TRUE(health().Regenerating());
  health().TakeDamage(70);
  t.run(5.0f);
  EXPECT_EQ(health().Health(), 0) << "no revival without a respawn";
  EXPECT_FALSE(health().Regenerating());
}

// ---------------------------------------------------------------- death and revival

TEST_F(HealthTest, DeadLocksMovementAndFramesTheBodyUntilRevived) {
  extraChildren = R"(, {"id": "body", "name": "Body", "position": [0, -0.2, 0]})";
  ASSERT_TRUE(loadHurtable(R"({"id": "deathCam", "name": "DeathCamera", "components": [
        {"type": "Camera", "fields": {"depth": 1}}]})",
                           {0.0f, 1.0f, 0.0f}, "[]",
                           R"(, "killCam": {"killCamera": {"ref": "deathCam"}, "radius": 0.3, "minDistance": 3,
                                "playerModel": {"ref": "body"}, "lookAt": {"ref": "body"}})"));
  int deadCalls = 0;
  health().onDeadEvent.addListener([&] { ++deadCalls; });
  settle();
  // The object is reached through the component's own reference and kept, as it is switched on and
  // off during the test.
  SceneObject& deathCam = *health().GetKillCam().killCamera.get();
  EXPECT_FALSE(deathCam.activeSelf()) << "off while alive";
  EXPECT_EQ(Camera::rendering(t.world), &camera());

  health().TakeDamage(100);
  EXPECT_FALSE(health().IsAlive()) << "0 is dead";
  for (int i = 0; i < 100; ++i) frame();
  // The event repeats on each dead frame, so a listener that should act once per death has to
  // guard itself.
  EXPECT_EQ(deadCalls, 100) << "every frame while dead";
  EXPECT_TRUE(fp().LockMovement());
  EXPECT_EQ(Camera::rendering(t.world), deathCam.getComponent<Camera>());
  const glm::vec3 body = t.world.find("Body")->transform().position();
  const glm::vec3 toBody = body - deathCam.transform().position();
  EXPECT_NEAR(glm::length(toBody), 3.0f, 0.05f) << "stands back minDistance";
  EXPECT_GT(glm::dot(glm::normalize(toBody), deathCam.transform().forward()), 0.99f) << "and looks at the body";
  // W stays down until the test ends, so the walk after the revival needs no second press.
  press(Key::W);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_NEAR(position().z, 0.0f, 1e-4f) << "movement locked";

  health().Health(100);
  frame();
  // 100 frames and then 10 more while dead; the frame after the revival adds no call.
  EXPECT_EQ(deadCalls, 110);
  EXPECT_FALSE(fp().LockMovement()) << "unlocked on the next frame";
  EXPECT_FALSE(deathCam.activeSelf());
  EXPECT_EQ(Camera::rendering(t.world), &camera());
  for (int i = 0; i < 10; ++i) frame();
  // At walking speed 4, ten frames cover at most 0.8 m; the lower bound leaves room for the start.
  EXPECT_GT(position().z, 0.2f) << "walks again";
}

TEST_F(HealthTest, TheDeathCameraStopsShortOfAWallBehindThePlayer) {
  extraChildren = R"(, {"id": "body", "name": "Body", "position": [0, -0.2, 0]})";
  ASSERT_TRUE(loadHurtable(R"({"id": "deathCam", "name": "DeathCamera", "components": [{"type": "Camera"}]},
        {"name": "Wall", "position": [0, 2, -1.5], "components": [{"type": "BoxCollider", "fields": {"size": [10, 4, 0.2]}}]})",
                           {0.0f, 1.0f, 0.0f}, "[]",
                           R"(, "killCam": {"killCamera": {"ref": "deathCam"}, "radius": 0.3, "minDistance": 3,
                                "playerModel": {"ref": "body"}, "lookAt": {"ref": "body"}})"));
  settle();
  health().TakeDamage(100);
  for (int i = 0; i < 100; ++i) frame();
  const glm::vec3 cam = health().GetKillCam().killCamera->transform().position();
  // The wall's near face is at z = -1.4, half its 0.2 thickness in front of its centre. With the
  // radius of 0.3 the camera must stay beyond -1.1, and 0.05 is allowed as tolerance. The full
  // minDistance of 3 would not fit.
  EXPECT_GT(cam.z, -1.4f + 0.3f - 0.05f) << "the radius kept clear of the wall's face";
  EXPECT_GT(cam.y, 1.0f) << "above the body, looking down";
}

TEST_F(HealthTest, TheOverlayFollowsTheHealthAtItsRate) {
  ASSERT_TRUE(loadHurtable(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": "overlay", "name": "Overlay", "components": [{"type": "RectTransform"},
          {"type": "Image", "fields": {"color": [1, 0, 0, 0]}}]}]})",
                           {0.0f, 1.0f, 0.0f}, "[]", R"(, "damageImage": {"ref": "overlay"})"));
  settle();
  const Image& overlay = t.component<Image>("Overlay");
  EXPECT_FLOAT_EQ(overlay.color.a, 0.0f);
  health().TakeDamage(70);
  frame();
  // The alpha aims at the lost share of health, 0.7 here, and moves by at most 10 × 0.02 = 0.2 a
  // frame: 0.2, 0.4, 0.6, then 0.7.
  EXPECT_NEAR(overlay.color.a, 0.2f, 1e-5f) << "10 per second";
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_NEAR(overlay.color.a, 0.7f, 1e-5f);
  health().TakeDamage(50);  // below zero still shows full red
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_NEAR(overlay.color.a, 1.0f, 1e-5f);
}

TEST(PlayerHealthPercent, NoMaximumShowsZeroAndSaysSoOnce) {
  test::TestWorld t;
  GameSetup setup(t.world);
  t.load(R"({"objects": [{"name": "Player", "components": [{"type": "PlayerHealth",
      "fields": {"maxHealth": 0, "startHealth": 40}}]}]})");
  t.step();
  auto& health = t.component<PlayerHealth>("Player");
  EXPECT_EQ(health.HealthPercent(), 0.0f);
  EXPECT_EQ(health.HealthPercent(), 0.0f);
  EXPECT_EQ(t.logs.count("maxHealth is 0"), 1u);
  health.MaxHealth(80);
  // Setting the maximum leaves the health alone: the 40 it started with was not cut to the old
  // maximum of 0, and 40 of 80 is 50 percent.
  EXPECT_FLOAT_EQ(health.HealthPercent(), 50.0f);
}

}  // namespace
}  // namespace zq
