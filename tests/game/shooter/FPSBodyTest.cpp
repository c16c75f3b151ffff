// The player's visible body: its animation parameters follow the movement and it sinks with
// the crouch, feet kept on the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The model's origin at the floor, 0.95 m below the player's centre (half the capsule and
    // its skin); legs of 0.45 and 0.42 m wide apart, the feet 0.05 m above the soles.
    extraChildren = R"(, {"name": "Body", "position": [0, -0.95, 0], "components": [
        {"type": "Animator", "fields": {"controller": "TestBody"}},
        {"type": "FPSBody", "fields": {"default_Y": -0.95, "crouch_Y": -0.59}}],
      "children": [{"name": "Hips", "position": [0, 0.92, 0], "children": [)" +
                    leg("Left", -0.6f) + "," + leg("Right", 0.6f) + "]}]}";
  }
  static std::string leg(const std::string& side, float x) {
    return R"({"name": ")" + side + R"(UpLeg", "position": [)" + std::to_string(x) + R"(, 0, 0], "children": [
        {"name": ")" + side + R"(Leg", "position": [0, -0.45, 0], "children": [
          {"name": ")" + side + R"(Foot", "position": [0, -0.42, 0]}]}]})";
  }
  Animator& animator() { return t.component<Animator>("Body"); }
  glm::vec3 at(const char* name) { return t.object(name).transform().position(); }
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
  EXPECT_NEAR(standing, 0.0f, 0.01f) << "the model's soles on the floor";
  press(Key::C);
  frame();
  EXPECT_TRUE(animator().getBool("IsCrouching"));
  EXPECT_NEAR(t.object("Body").transform().localPosition().y, -0.95f + 7.0f * 0.02f, 1e-4f) << "at 7 m/s";
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FLOAT_EQ(t.object("Body").transform().localPosition().y, -0.59f);
  EXPECT_NEAR(bodyY(), standing, 0.01f);
  release(Key::C);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FALSE(animator().getBool("IsCrouching"));
  EXPECT_FLOAT_EQ(t.object("Body").transform().localPosition().y, -0.95f);
  EXPECT_NEAR(bodyY(), standing, 0.01f);
}

TEST_F(Body, EachFootStandsOnTheGroundUnderIt) {
  // A 0.2 m block under the left foot only (clear of the capsule), a 0.8 m one beyond a step.
  ASSERT_TRUE(loadPlayer(R"({"name": "Step", "position": [-0.75, 0.1, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [0.5, 0.2, 1]}}]},
    {"name": "Wall", "position": [0.75, 0.4, 5], "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 0.8, 1]}}]})"));
  settle();
  frame();
  EXPECT_NEAR(at("LeftFoot").y, 0.2f + 0.05f, 2e-3f) << "raised onto the step";
  EXPECT_NEAR(at("RightFoot").y, 0.05f, 2e-3f) << "on the floor";
  EXPECT_GT(at("LeftLeg").z, at("LeftUpLeg").z + 0.05f) << "the knee bends forward";
  EXPECT_NEAR(glm::length(at("LeftFoot") - at("LeftLeg")), 0.42f, 1e-4f) << "the shin keeps its length";

  // Further on, a block higher than maxStep is no step: the right foot stays at the floor's
  // height beside it.
  t.object("Player").transform().setPosition({0.0f, 0.95f, 5.0f});
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_NEAR(at("RightFoot").y, 0.05f, 5e-3f);
  EXPECT_NEAR(at("LeftFoot").y, 0.05f, 5e-3f) << "back on the floor";
}

}  // namespace
}  // namespace zq
