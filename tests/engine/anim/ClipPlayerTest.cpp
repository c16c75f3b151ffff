// The clip player: a speed per named clip, looping and one-pass clips, stepped keys, and a
// clip name that matches nothing.
#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/RegisterAnim.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

class ClipPlayerFixture : public ::testing::Test {
 protected:
  // The clip text and the component types are registered before the load, because the scene names
  // both by string. No test calls play for "blade_col1": the "clip" field alone has it running
  // once the scene is loaded.
  ClipPlayerFixture() {
    registerAnimComponents();
    AnimationLibrary::of(t.world).addAnimationText("Blade", R"({"clips": {
      "blade_col1": {"loop": true, "tracks": [{"path": "Blade", "property": "rotation",
                                               "keys": [[0, [0, 0, 0]], [1, [0, 0, 180]]]}]},
      "drop": {"tracks": [{"property": "position", "interpolation": "stepped",
                           "keys": [[0, [0, 3, 0]], [0.5, [0, 1, 0]], [1, [0, 0, 0]]]}]}}})");
    t.load(R"({"objects": [{"name": "Trap", "components": [
      {"type": "ClipPlayer", "fields": {"clips": "Blade", "clip": "blade_col1"}}],
      "children": [{"name": "Blade"}]}]})");
  }
  ClipPlayer& player() { return t.component<ClipPlayer>("Trap"); }
  float roll() { return t.object("Trap/Blade").transform().localEulerAngles().z; }
  float height() { return t.object("Trap").transform().localPosition().y; }

  test::TestWorld t;
};

TEST_F(ClipPlayerFixture, EachClipPlaysAtItsOwnSpeedAndALoopWraps) {
  EXPECT_TRUE(player().isPlaying("blade_col1"));
  // Ten steps are 0.2 s, a fifth of the one-second turn of 180 degrees, hence 36.
  t.step(10);
  EXPECT_NEAR(roll(), 36.0f, 0.01f);
  player().setClipSpeed("blade_col1", 2.0f);
  EXPECT_EQ(player().clipSpeed("blade_col1"), 2.0f);
  EXPECT_EQ(player().clipSpeed("drop"), 1.0f);
  t.step(10);  // 0.2 + 0.4 s of clip
  EXPECT_NEAR(roll(), 108.0f, 0.01f);
  // At double speed 25 steps add 1.0 s. The wrapped time is 0.6 s, so the angle is 108 again,
  // where a clip held at its last key would read 180.
  t.step(25);  // 1.6 s: wrapped into the second pass
  EXPECT_NEAR(roll(), 108.0f, 0.05f);
  EXPECT_TRUE(player().isPlaying());
}

TEST_F(ClipPlayerFixture, AOnePassClipStopsAtItsEndAndSteppedKeysJump) {
  // This track has no path, so it moves Trap itself. Stepped keys hold until the next one: 0.2 s
  // still gives 3, 0.6 s gives 1, and 1.2 s is past the end.
  player().play("drop");
  t.step(10);
  EXPECT_EQ(height(), 3.0f);
  t.step(20);
  EXPECT_EQ(height(), 1.0f);
  t.step(30);
  EXPECT_EQ(height(), 0.0f);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_EQ(player().playingClip(), "");
}

TEST_F(ClipPlayerFixture, AClipNameThatMatchesNothingIsLoggedOnce) {
  // The repeated call must add no second message, while the failed play below is reported
  // separately.
  player().setClipSpeed("blade2", 3.0f);
  player().setClipSpeed("blade2", 3.0f);
  player().play("blade2");
  EXPECT_EQ(t.logs.count("ClipPlayer on 'Trap' (animation 'Blade'): set speed: no clip 'blade2'"), 1u) << t.logs.text();
  EXPECT_EQ(t.logs.count("play: no clip 'blade2'"), 1u);
  EXPECT_TRUE(player().isPlaying("blade_col1")) << "the clip playing goes on";
}

}  // namespace
}  // namespace zq
