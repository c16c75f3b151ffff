// The player's visible body: its animation parameters follow the movement and it sinks with
// the crouch, feet kept on the ground.
#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "tests/game/shooter/PlayerFixture.h"

namespace zq {
namespace {

class Body : public test::PlayerTest {
 protected:
  Body() {
    controllerFields["m_FPCrouch"] = {{"speed", 2}, {"smooth", 8}, {"crouchHeight", 0.6}};
    AnimationLibrary::of(t.world).addAnimationText("TestBody", R"({"clips": {},
        "parameters": {"Speed": "float", "Direction": "float", "IsCrouching": "bool"},
        "states": [{"name": "Idle"}]})");
    // The model's origin at the capsule's foot, 0.9 m below the player's centre.
    extraChildren = R"(, {"name": "Body", "position": [0, -0.9, 0], "components": [
        {"type": "Animator", "fields": {"controller": "TestBody"}},
        {"type": "FPSBody", "fields": {"default_Y": -0.9, "crouch_Y": -0.54}}]})";
  }
  Animator& animator() { return t.component<Animator>("Body"); }
  float bodyY() { return t.object("Body").transform().position().y; }
};

TEST_F(Body, SpeedAndDirectionFollowTheInput) {
  struct Case {
    const char* name;
    std::vector<Key> held;
    float speed, direction;
  };
  const Case cases[] = {{"walking", {Key::W}, 1.0f, 0.0f},
                        {"running", {Key::W, Key::LeftShift}, 2.0f, 0.0f},
                        {"backwards", {Key::S}, -1.0f, 0.0f},
                        {"strafing", {Key::D}, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(loadPlayer());
    settle();
    for (Key k : c.held) press(k);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FLOAT_EQ(animator().getFloat("Speed"), c.speed);
    EXPECT_FLOAT_EQ(animator().getFloat("Direction"), c.direction);
    for (Key k : c.held) release(k);
    frame();
    frame();
    EXPECT_FLOAT_EQ(animator().getFloat("Speed"), c.speed) << "standing keeps the last values";
  }
}

TEST_F(Body, CrouchingLowersTheModelWithItsFeetOnTheGround) {
  ASSERT_TRUE(loadPlayer());
  settle();
  const float standing = bodyY();
  EXPECT_NEAR(standing, 0.05f, 0.02f) << "the model's feet at the floor (the capsule keeps its skin width)";
  press(Key::C);
  frame();
  EXPECT_TRUE(animator().getBool("IsCrouching"));
  EXPECT_NEAR(t.object("Body").transform().localPosition().y, -0.9f + 7.0f * 0.02f, 1e-4f) << "at 7 m/s";
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FLOAT_EQ(t.object("Body").transform().localPosition().y, -0.54f);
  EXPECT_NEAR(bodyY(), standing, 0.01f);
  release(Key::C);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FALSE(animator().getBool("IsCrouching"));
  EXPECT_FLOAT_EQ(t.object("Body").transform().localPosition().y, -0.9f);
  EXPECT_NEAR(bodyY(), standing, 0.01f);
}

}  // namespace
}  // namespace zq
