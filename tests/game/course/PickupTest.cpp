// Persistent diamonds across plays of a level, next to the plain diamonds the ball collects
// itself.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "game/course/DiamondPickup.h"
#include "game/course/DiamondSound.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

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
    t.load(kLevel, "Level");
    t.step();
  }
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
  EXPECT_EQ(sound->transform().position(), glm::vec3(1, 0.5f, 2)) << "spawned at the ball";
  EXPECT_NEAR(sound->transform().eulerAngles().y, 45.0f, 1e-3f) << "turned as the diamond";
  auto* pickupSound = sound->getComponent<DiamondSound>();
  pickupSound->DiamondCollect();
  EXPECT_EQ(sound->getComponent<AudioSource>()->playCount(), 1);

  enter("Twin2");
  EXPECT_TRUE(present("Twin1")) << "a shared key removes the twin only in the next frame";
  t.step();
  EXPECT_FALSE(present("Gem"));
  EXPECT_FALSE(present("Twin1"));
  EXPECT_FALSE(present("Twin2"));
  EXPECT_TRUE(present("Plain")) << "plain diamonds are the ball's to collect";
  EXPECT_EQ(total(), 2);

  play();
  EXPECT_FALSE(present("Gem"));
  EXPECT_FALSE(present("Twin1"));
  EXPECT_FALSE(present("Twin2"));
  EXPECT_TRUE(present("Plain")) << "a plain diamond comes back every play";
  EXPECT_EQ(total(), 2);
}

}  // namespace
}  // namespace zq
