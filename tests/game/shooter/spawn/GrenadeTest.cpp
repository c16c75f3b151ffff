// The grenade: its fuse, damage without fall-off once per collider in range, the explosion
// push lifted by the upward modifier, the effect, and a blast of radius 0.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "game/GameSetup.h"
#include "tests/game/shooter/spawn/TestHealth.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Each test loads a grenade at height 1 with boxes around it, runs the clock past the fuse, and
// reads hits, health or velocity. The grenade goes off by itself once its "time" in seconds has
// passed, so no test triggers it. Results must be read from objects that outlive the blast, as the
// grenade is removed by it.
class GrenadeTest : public ::testing::Test {
 protected:
  /// A grenade at (0, 1, 0) with `fields`, its "Blast" effect, and `more` objects (a JSON list
  /// body); every object named in `hurt` gets a health of 100.
  void load(const std::string& fields, const std::string& more, std::initializer_list<const char*> hurt) {
    ASSERT_TRUE(t.load(R"({"templates": [{"name": "Blast", "object": {"name": "Blast", "components": [
        {"type": "ParticleEffect", "fields": {"duration": 0.5}}]}}],
      "objects": [{"name": "Grenade", "position": [0, 1, 0], "components": [{"type": "Grenade", "fields": )" +
                       fields + "}]}," + more + "]}"));
    // Health is added in code once the scene exists, so a name in the list must match a loaded
    // object.
    for (const char* name : hurt) t.object(name).addComponent<test::TestHealth>();
  }
  // The extra text goes inside the component list after the collider, so it has to begin with a
  // comma. Each box reaches 0.25 from its centre.
  static std::string box(const std::string& name, float x, float z, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", 1, " + std::to_string(z) +
           R"(], "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5]}})" + extra + "]}";
  }
  test::TestHealth& health(const char* name) { return t.component<test::TestHealth>(name); }

  test::TestWorld t;
  GameSetup setup{t.world};
};

TEST_F(GrenadeTest, HurtsEveryColliderInRangeOnceWithoutFallOffAndThenIsGone) {
  // With radius 5, Edge at 4.6 is inside, while the near face of Far is at 6.75 and stays outside.
  // Both colliders of Twice, centred at z 2 and 2.5, are in range.
  load(R"({"radius": 5, "power": 100, "damage": 30, "effect": "Blast", "time": 1})",
       box("Near", 1, 0) + "," + box("Edge", 4.6f, 0) + "," +
           box("Twice", 0, 2, R"(, {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5], "center": [0, 0, 0.5]}})") +
           "," + box("Far", 7, 0),
       {"Near", "Edge", "Twice", "Far"});
  t.run(0.9f);
  EXPECT_EQ(health("Near").hits, 0) << "the fuse is still burning";
  ASSERT_NE(t.world.find("Grenade"), nullptr);
  t.run(0.2f);
  EXPECT_EQ(health("Near").health, 70);
  EXPECT_EQ(health("Edge").health, 70) << "no fall-off towards the edge";
  EXPECT_EQ(health("Twice").hits, 2) << "two colliders in range, two hits";
  EXPECT_EQ(health("Far").hits, 0);
  EXPECT_EQ(t.world.find("Grenade"), nullptr);
  SceneObject* blast = t.world.find("Blast");
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().position(), glm::vec3(0, 1, 0));
  // The effect lasts 0.5 seconds and the fuse ran out about 0.1 seconds ago, so it must still be
  // playing.
  EXPECT_TRUE(blast->getComponent<ParticleEffect>()->isPlaying());
}

TEST_F(GrenadeTest, PushesBodiesAwayFromAPointThreeMetresBelowTheBlast) {
  // Gravity and drag are off, so the crate's velocity comes from the push alone. Its direction is
  // compared as a ratio, which does not depend on the push's strength.
  load(R"({"radius": 5, "power": 100, "damage": 0, "time": 0.1})",
       box("Crate", 2, 0, R"(, {"type": "RigidBody", "fields": {"useGravity": false, "drag": 0}})"), {});
  t.run(0.2f);
  const glm::vec3 v = t.component<RigidBody>("Crate").velocity();
  ASSERT_GT(v.x, 0.1f) << "pushed away from the blast";
  EXPECT_NEAR(v.y / v.x, 1.5f, 0.02f) << "from (0, -2, 0) towards (2, 1, 0): 3 up for every 2 across";
}

TEST_F(GrenadeTest, ARadiusOfZeroHurtsOnlyWhatTouchesItsCentre) {
  // Touching surrounds the blast point, while Beside spans x 0.25 to 0.75 and so misses it by
  // 0.25.
  load(R"({"radius": 0, "power": 100, "damage": 30, "time": 0.1})", box("Touching", 0, 0) + "," + box("Beside", 0.5f, 0),
       {"Touching", "Beside"});
  t.run(0.2f);
  EXPECT_EQ(health("Touching").hits, 1);
  EXPECT_EQ(health("Beside").hits, 0);
  EXPECT_EQ(t.world.find("Grenade"), nullptr);
}

}  // namespace
}  // namespace zq
