// Persistent diamonds across plays of a level, next to the plain diamonds the ball collects
// itself, and a diamond that is both at once taken by a ball that really rolls into it.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "game/course/DiamondPickup.h"
#include "game/course/DiamondSound.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Plays a level twice on one preference store and checks what carries over: the key of a collected
// diamond and the running totals. The first fixture loads this fixed scene and calls the pickup's
// trigger hook directly; the second builds its scene from a parameter and lets a moving ball make
// the contact. Twin1 and Twin2 share the key GemB, so taking one has to remove the other.
constexpr const char* kLevel = R"({
  "templates": [{"name": "PickupSound", "object": {"name": "PickupSound", "components": [
    {"type": "AudioSource", "fields": {"clip": "diamond"}}, {"type": "DiamondSound"}]}}],
  "objects": [
    {"name": "Ball", "tag": "Ball", "position": [1, 0.5, 2], "components": [{"type": "SphereCollider"}]},
    {"name": "Stone", "components": [{"type": "SphereCollider"}]},
    {"name": "Plain", "tag": "Diamond", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}]},
    {"name": "Gem", "rotation": [0, 45, 0], "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "DiamondPickup", "fields": {"diamond": "GemA", "pickupSound": "PickupSound"}}]},
    {"name": "Twin1", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "DiamondPickup", "fields": {"diamond": "GemB"}}]},
    {"name": "Twin2", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "DiamondPickup", "fields": {"diamond": "GemB"}}]}
  ]})";

class Pickups : public ::testing::Test {
 protected:
  Pickups() : setup(t.world) {}

  /// One play: the level loaded again with the same store.
  void play() {
    // Reloading replaces the scene but not the store, which belongs to the world and lives as long
    // as the fixture. The step gives diamonds whose key is already set the chance to go before the
    // test looks.
    t.load(kLevel, "Level");
    t.step();
  }
  // Calls the trigger hook without a physics contact, so the named diamond must still be in the
  // world.
  void enter(const char* diamond, const char* by = "Ball") {
    t.component<DiamondPickup>(diamond).onTriggerEnter(*t.object(by).getComponent<Collider>());
  }
  bool present(const char* name) { return t.world.find(name) != nullptr; }
  int total() { return t.world.prefs().readInt(prefkey::TotalDiamond); }

  test::TestWorld t;
  GameSetup setup;
};

TEST_F(Pickups, PersistentDiamondsAreCollectedOnceForGood) {
  play();
  enter("Gem", "Stone");
  EXPECT_EQ(total(), 0) << "only the ball collects";

  enter("Gem");
  EXPECT_EQ(total(), 1);
  EXPECT_EQ(t.world.prefs().readInt("GemA"), prefkey::DiamondPickupOn);
  SceneObject* sound = t.world.find("PickupSound");
  ASSERT_NE(sound, nullptr);
  // The ball is away from the origin and unturned, the diamond at the origin and turned by 45
  // degrees, so the two checks tell which object each value came from.
  EXPECT_EQ(sound->transform().position(), glm::vec3(1, 0.5f, 2)) << "spawned at the ball";
  EXPECT_NEAR(sound->transform().eulerAngles().y, 45.0f, 1e-3f) << "turned as the diamond";
  auto* pickupSound = sound->getComponent<DiamondSound>();
  // A count of 1 after this one call also shows that the spawn itself had played nothing.
  pickupSound->DiamondCollect();
  EXPECT_EQ(sound->getComponent<AudioSource>()->playCount(), 1);

  enter("Twin2");
  EXPECT_TRUE(present("Twin1")) << "a shared key removes the twin only in the next frame";
  t.step();
  EXPECT_FALSE(present("Gem"));
  EXPECT_FALSE(present("Twin1"));
  EXPECT_FALSE(present("Twin2"));
  EXPECT_TRUE(present("Plain")) << "plain diamonds are the ball's to collect";
  // Gem and Twin2 add 1 each; Twin1 goes because its key is set, without adding, so three diamonds
  // give 2.
  EXPECT_EQ(total(), 2);

  play();
  EXPECT_FALSE(present("Gem"));
  EXPECT_FALSE(present("Twin1"));
  EXPECT_FALSE(present("Twin2"));
  EXPECT_TRUE(present("Plain")) << "a plain diamond comes back every play";
  EXPECT_EQ(total(), 2);
}

// A diamond carrying both the "Diamond" tag the ball's own handler reads and a DiamondPickup,
// listed before the ball, after it, or spawned once the level runs: both handlers act on the
// one real contact whichever runs first (the ball's hides the diamond).
enum class GemPlace { BeforeTheBall, AfterTheBall, SpawnedLater };

// Builds the scene for one placement by changing the order of the object list. The gem is also
// registered as a template in every case, since SpawnedLater leaves it out of the list and play()
// instantiates it by name.
std::string rollingLevel(GemPlace place) {
  const std::string gem =
      R"({"name": "Gem", "tag": "Diamond", "position": [3, 0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "DiamondPickup", "fields": {"diamond": "GemA"}}]})";
  const std::string ball = R"({"name": "Ball", "tag": "Ball", "position": [0, 0.5, 0], "components": [
        {"type": "RigidBody", "fields": {"useGravity": false}}, {"type": "SphereCollider"},
        {"type": "BallController"}]})";
  std::string objects;
  if (place == GemPlace::BeforeTheBall) objects = gem + ", " + ball;
  if (place == GemPlace::AfterTheBall) objects = ball + ", " + gem;
  if (place == GemPlace::SpawnedLater) objects = ball;
  return R"({"templates": [{"name": "Gem", "object": )" + gem + R"(}], "objects": [)" + objects + "]}";
}

class TaggedPickup : public ::testing::TestWithParam<GemPlace> {
 protected:
  TaggedPickup() : setup(t.world) {}

  /// One play: the ball rolls 6 m along +x, through the diamond's place.
  void play() {
    t.load(rollingLevel(GetParam()), "Level");
    t.step();
    // On the second play GemA is set, so nothing is spawned and the scene stays without the gem. A
    // failing ASSERT_NE returns from play(), which therefore has to return void.
    if (GetParam() == GemPlace::SpawnedLater && t.world.prefs().readInt("GemA") == 0) {
      ASSERT_NE(t.world.instantiate("Gem", {3, 0.5f, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    }
    // 5 m/s over 60 steps of 0.02 s gives 6 m, so the ball passes the gem at x = 3 about halfway.
    t.component<RigidBody>("Ball").setVelocity({5, 0, 0});
    t.step(60);
  }
  int read(std::string_view key) { return t.world.prefs().readInt(key); }

  test::TestWorld t;
  GameSetup setup;
};

TEST_P(TaggedPickup, TheBallAndTheDiamondBothActOnceForGood) {
  play();
  // The two counters are separate: the tag pays 5 into Diamond, while the pickup adds 1 to
  // TotalDiamond and sets GemA.
  EXPECT_EQ(read(prefkey::Diamond), 5) << "the ball's handler pays for the tag";
  EXPECT_EQ(read(prefkey::TotalDiamond), 1) << "the diamond's own handler ran too";
  EXPECT_EQ(read("GemA"), prefkey::DiamondPickupOn);

  play();
  EXPECT_EQ(t.world.find("Gem"), nullptr) << "a collected diamond is gone in later plays";
  EXPECT_EQ(read(prefkey::Diamond), 5) << "and pays nothing again";
  EXPECT_EQ(read(prefkey::TotalDiamond), 1);
}

INSTANTIATE_TEST_SUITE_P(Places, TaggedPickup,
                         ::testing::Values(GemPlace::BeforeTheBall, GemPlace::AfterTheBall, GemPlace::SpawnedLater));

}  // namespace
}  // namespace zq
