// Trap clip speeds, spinners, the axe and its bricks, barrels, crates, wooden props and the
// exploding skull, through their frame and contact hooks.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "game/course/AnimationClipSpeed.h"
#include "game/course/Axe_Collider.h"
#include "game/course/Barrel.h"
#include "game/course/DestroyCrate.h"
#include "game/course/Destroy_Bricks.h"
#include "game/course/RotationSpin.h"
#include "game/course/woodCollision.h"
#include "tests/game/course/CourseFixture.h"

namespace zq {
namespace {

class Traps : public test::CourseFixture {
 protected:
  // Holds for objects that are in the world and active; one whose destruction has been carried out
  // is no longer found.
  bool present(const char* name) { return t.world.find(name) != nullptr; }
};

// Pairs a component type with the one clip it is expected to drive. The library entry holds all
// three clips, so a component that picked another one would leave the speed under test unchanged.
struct ClipSpeedCase {
  const char* component;
  const char* clip;
};

class ClipSpeeds : public Traps, public ::testing::WithParamInterface<ClipSpeedCase> {};

TEST_P(ClipSpeeds, SetTheirClipsSpeedEveryFrame) {
  const ClipSpeedCase c = GetParam();
  // The clips are registered under the name "Trap" before the scene is loaded, because the
  // ClipPlayer in the scene refers to them by that name.
  AnimationLibrary::of(t.world).addAnimationText("Trap", R"({"clips": {"blade_col1": {"loop": true}, "blade2": {"loop": true},
                                                             "arm": {"loop": true}}})");
  t.load(std::string(R"({"objects": [{"id": "trap", "name": "Trap", "components": [
    {"type": "ClipPlayer", "fields": {"clips": "Trap", "clip": ")") + c.clip + R"("}},
    {"type": ")" + c.component + R"(", "fields": {"anim": {"ref": "trap"}, "animSpeed": 2.5}}]}]})");
  auto& player = t.component<ClipPlayer>("Trap");
  t.step();
  EXPECT_EQ(player.clipSpeed(c.clip), 2.5f);
  // The speed is overwritten from outside and the field is changed, but no frame has passed, so
  // the player keeps 1.0. After the step it must read 4.0, which a component that sets the speed
  // just once at the start would miss.
  player.setClipSpeed(c.clip, 1.0f);
  // Index 1 is the second entry of the component list in the scene text, after the ClipPlayer. The
  // cast is not checked at run time, so the order in that text has to stay as it is. Going through
  // the base type lets one line serve all three components.
  static_cast<ClipSpeedSetter*>(t.object("Trap").components()[1].get())->animSpeed = 4.0f;
  EXPECT_EQ(player.clipSpeed(c.clip), 1.0f);
  t.step();
  EXPECT_EQ(player.clipSpeed(c.clip), 4.0f) << "a change shows in the next frame";
  EXPECT_FALSE(t.logs.contains("no clip")) << t.logs.text();
}

INSTANTIATE_TEST_SUITE_P(EachClip, ClipSpeeds,
                         ::testing::Values(ClipSpeedCase{"AnimationClipSpeed", "blade_col1"},
                                           ClipSpeedCase{"AnimationClipSpeed1", "blade2"},
                                           ClipSpeedCase{"AnimationClipSpeed2", "arm"}));

// 50 steps of 0.02 s make one second, so a speed of 90 gives a turn of 90 degrees. With both Y
// flags set the two turns cancel and the start angle of 30 remains. A turn of -90 about Z reads as
// 270, because the angle is reported in the range from 0 to 360.
TEST_F(Traps, RotationSpinAppliesItsTurnsAndOppositeFlagsCancel) {
  t.load(R"({"objects": [
    {"name": "Still", "rotation": [0, 30, 0], "components": [{"type": "RotationSpin",
      "fields": {"speed": 90, "ForwardY": true, "ReverseY": true}}]},
    {"name": "Spinner", "components": [{"type": "RotationSpin", "fields": {"speed": 90, "ForwardY": true}}]},
    {"name": "Backwards", "components": [{"type": "RotationSpin", "fields": {"speed": 90, "ReverseZ": true}}]}]})");
  t.step(50);
  EXPECT_NEAR(t.object("Still").transform().localEulerAngles().y, 30.0f, 1e-3f);
  EXPECT_NEAR(t.object("Spinner").transform().localEulerAngles().y, 90.0f, 1e-2f);
  EXPECT_NEAR(t.object("Backwards").transform().localEulerAngles().z, 270.0f, 1e-2f);
}

// The axe does two things to a brick: it makes the body dynamic, so that gravity takes it, and it
// enables Destroy_Bricks, which removes it after 1 s. The three objects stand 10 units apart, so
// the hits are the ones the test sends.
TEST_F(Traps, TheAxeDropsABrickThatIsGoneOneSecondAfterTheFirstTouch) {
  t.load(R"({"objects": [
    {"name": "Axe", "tag": "Axe", "position": [0, 20, 0], "components": [{"type": "BoxCollider"}, {"type": "Axe_Collider"}]},
    {"name": "Post", "tag": "Untagged", "position": [10, 20, 0], "components": [{"type": "BoxCollider"},
      {"type": "RigidBody", "fields": {"isKinematic": true}}]},
    {"name": "Brick", "tag": "Spear", "position": [20, 20, 0], "components": [{"type": "BoxCollider"},
      {"type": "RigidBody", "fields": {"isKinematic": true}}, {"type": "Destroy_Bricks", "enabled": false}]}]})");
  auto& axe = t.component<Axe_Collider>("Axe");
  // The post has a kinematic body like the brick but another tag, so the tag is what decides.
  axe.onCollisionEnter(hitBy("Post"));
  EXPECT_TRUE(t.component<RigidBody>("Post").isKinematic()) << "only bricks fall";

  axe.onCollisionEnter(hitBy("Brick"));
  EXPECT_EQ(t.logs.count("Brick"), 1u);
  EXPECT_FALSE(t.component<RigidBody>("Brick").isKinematic());
  EXPECT_TRUE(t.component<Destroy_Bricks>("Brick").enabled());
  t.run(0.5f);
  EXPECT_LT(t.object("Brick").transform().position().y, 20.0f) << "it falls";
  // A second hit at 0.5 s must not restart the countdown. The checks fall at 0.94 s and 1.04 s; a
  // restarted countdown would keep the brick until 1.5 s.
  axe.onCollisionEnter(hitBy("Brick"));  // hit again on the way down
  t.run(0.44f);
  EXPECT_TRUE(present("Brick"));
  t.run(0.1f);
  EXPECT_FALSE(present("Brick")) << "1 s after the first touch";
}

// Both ball hits arrive without a frame between them, so `isDestroyed` has to be set inside the
// first one to hold back a second burst. The burst takes the barrel's position and its turn of 90
// degrees.
TEST_F(Traps, ABarrelBurstsOnceAndStays) {
  t.load(R"({"templates": [{"name": "Burst", "object": {"name": "Burst"}}], "objects": [
    {"name": "Ball", "tag": "Ball", "position": [50, 0, 0], "components": [{"type": "SphereCollider"}]},
    {"name": "Crate", "position": [60, 0, 0], "components": [{"type": "SphereCollider"}]},
    {"name": "Barrel", "position": [3, 0, 4], "rotation": [0, 90, 0], "components": [{"type": "BoxCollider"},
      {"type": "Barrel", "fields": {"destroyParticle": "Burst"}}]}]})");
  auto& barrel = t.component<Barrel>("Barrel");
  barrel.onCollisionEnter(hitBy("Crate"));
  EXPECT_FALSE(barrel.isDestroyed);
  barrel.onCollisionEnter(hitBy("Ball"));
  barrel.onCollisionEnter(hitBy("Ball"));
  EXPECT_TRUE(barrel.isDestroyed);
  SceneObject* burst = t.world.find("Burst");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().position(), glm::vec3(3, 0, 4));
  EXPECT_NEAR(burst->transform().eulerAngles().y, 90.0f, 1e-3f);
  int bursts = 0;
  // Counts by walking all objects, since a lookup by name would return one burst even if there
  // were two.
  t.world.forEachObject([&](SceneObject& o) { bursts += o.name() == "Burst"; });
  EXPECT_EQ(bursts, 1);
  t.step();
  EXPECT_TRUE(present("Barrel"));
}

// The limit of 2 is exclusive and applies to the length of the relative velocity. (1.5, 0, 2) has
// the length 2.5 and breaks the crate, although neither part alone is above 2.
TEST_F(Traps, ACrateBreaksAboveTwoUnitsPerSecondAndMayDropHealth) {
  t.load(R"({"templates": [{"name": "Broken", "object": {"name": "Broken"}}, {"name": "Health", "object": {"name": "Health"}}],
    "objects": [
    {"name": "Ball", "tag": "Ball", "position": [50, 0, 0], "components": [{"type": "SphereCollider"}]},
    {"name": "Plain", "position": [1, 0, 0], "components": [{"type": "BoxCollider"},
      {"type": "DestroyCrate", "fields": {"destroiedCrate": "Broken", "health": "Health"}}]},
    {"name": "Gift", "position": [-4, 1, 2], "components": [{"type": "BoxCollider"},
      {"type": "DestroyCrate", "fields": {"destroiedCrate": "Broken", "health": "Health", "giveHealth": true}}]}]})");
  t.component<DestroyCrate>("Gift").onCollisionEnter(hitBy("Ball", {0, 0, 2}));
  t.step();
  EXPECT_TRUE(present("Gift")) << "at exactly 2 it holds";

  t.component<DestroyCrate>("Plain").onCollisionEnter(hitBy("Ball", {1.5f, 0, 2}));  // 2.5
  auto& gift = t.component<DestroyCrate>("Gift");
  gift.onCollisionEnter(hitBy("Ball", {0, -2.5f, 0}));
  // The crate is still in the world until the frame ends, so it can be hit again. The second hit
  // must not spawn another set of pieces or a second health item.
  gift.onCollisionEnter(hitBy("Ball", {0, -2.5f, 0}));  // again before it is gone
  t.step();
  EXPECT_FALSE(present("Plain"));
  EXPECT_FALSE(present("Gift"));
  int broken = 0;
  int health = 0;
  t.world.forEachObject([&](SceneObject& o) {
    broken += o.name() == "Broken";
    if (o.name() == "Health") {
      ++health;
      EXPECT_EQ(o.transform().position(), glm::vec3(-4, 1, 2)) << "where the crate stood";
    }
  });
  // One set of pieces for each of the two crates. Both name the health template, but just "Gift"
  // has `giveHealth` set, so there is one health item and it lies at (-4, 1, 2).
  EXPECT_EQ(broken, 2);
  EXPECT_EQ(health, 1);
}

// The limit is exclusive here as well: a speed of 2 stays silent and 2.1 is heard.
TEST_F(Traps, WoodKnocksOnlyOnAHardHit) {
  t.load(R"({"objects": [
    {"name": "Ball", "tag": "Ball", "position": [50, 0, 0], "components": [{"type": "SphereCollider"}]},
    {"name": "Plank", "components": [{"type": "BoxCollider"}, {"type": "AudioSource", "fields": {"clip": "knock"}},
      {"type": "woodCollision"}]}]})");
  t.step();
  auto& plank = t.component<woodCollision>("Plank");
  plank.onCollisionEnter(hitBy("Ball", {2, 0, 0}));
  EXPECT_EQ(t.component<AudioSource>("Plank").playCount(), 0);
  plank.onCollisionEnter(hitBy("Ball", {2.1f, 0, 0}));
  EXPECT_EQ(t.component<AudioSource>("Plank").playCount(), 1);
}

// The pieces are the children of the skull. Those with a body are pushed, and all of them vanish
// after the delay of 0.5 s, while the skull object itself remains. The checks fall at 0.46 s and
// 0.56 s, on either side of the delay.
TEST_F(Traps, SkullPiecesFlyApartAndEveryPieceVanishes) {
  t.load(R"({"objects": [{"name": "Skull", "position": [0, 10, 0], "components": [
      {"type": "ExplodeSkull", "fields": {"MinForce": 400, "MaxForce": 500, "Radius": 5, "DestroyDelay": 0.5}}],
    "children": [
      {"name": "Jaw", "position": [1, 0, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 0.2}},
        {"type": "RigidBody", "fields": {"useGravity": false}}]},
      {"name": "Tooth", "position": [-1, 0, 0]}]}]})");
  t.step(2);
  // The jaw lies at +1 on x from the centre, so a push outwards shows as positive x velocity. The
  // bound is loose because the fields give a range of force and not one value.
  EXPECT_GT(t.component<RigidBody>("Skull/Jaw").velocity().x, 1.0f) << "pushed away from the centre";
  EXPECT_EQ(t.object("Skull/Tooth").transform().localPosition(), glm::vec3(-1, 0, 0)) << "no body: it stays";
  t.run(0.42f);
  EXPECT_NE(t.world.find("Skull/Tooth"), nullptr);
  t.run(0.1f);
  EXPECT_EQ(t.world.find("Skull/Jaw"), nullptr);
  EXPECT_EQ(t.world.find("Skull/Tooth"), nullptr);
  EXPECT_NE(t.world.find("Skull"), nullptr);
}

}  // namespace
}  // namespace zq
