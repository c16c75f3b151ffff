// The controller's movement extras: crouching, leaning and swimming.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/shooter/input/UInput.h"
#include "game/shooter/utility/Marking.h"
#include "tests/game/shooter/PlayerFixture.h"

namespace zq {
namespace {

using test::PlayerTest;

class Extras : public PlayerTest {
 protected:
  Extras() {
    // Assigning replaces the fixture's whole m_FPCrouch object, so its speed has to be given again
    // here; the other two objects are new keys.
    controllerFields["m_FPCrouch"] = {{"speed", 2}, {"smooth", 8}, {"crouchHeight", 0.6}};
    controllerFields["m_FPTilts"] = {{"angle", 15}, {"maxDelta", 60}, {"outputRange", 0.4}, {"smooth", 8}};
    controllerFields["m_FPSwimming"] = {{"speed", 3},
                                        {"playSoundSpeed", 0.5},
                                        {"inWaterSound", "swim_in"},
                                        {"outWaterSound", "swim_out"},
                                        {"landWaterSound", "splash"}};
  }
  // Leaves out the controller's skin, so a standing player reads about 0.05 rather than 0: centre
  // 0.95 less half of 1.8.
  float feet() { return position().y - cc().height() / 2.0f; }
};

TEST_F(Extras, CrouchingShrinksTheCapsuleWithTheFeetOnTheGround) {
  ASSERT_TRUE(loadPlayer());
  settle();
  const float standingFeet = feet();
  press(Key::C);
  // C stays down for the whole second, since no key-up is queued until the release below; the
  // crouch lasts as long as the key is held.
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_TRUE(fp().GetFPCrouch().IsCrouch());
  EXPECT_NEAR(cc().height(), 0.6f * 1.8f, 1e-3f);
  EXPECT_NEAR(feet(), standingFeet, 0.01f);
  EXPECT_TRUE(cc().isGrounded());
  // Half the crouched height of 1.08 plus the 0.05 skin gives 0.59, against 0.95 when standing.
  EXPECT_NEAR(position().y, 0.54f + 0.05f, 0.02f) << "the capsule's centre came down";

  release(Key::C);
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_FALSE(fp().GetFPCrouch().IsCrouch());
  EXPECT_NEAR(cc().height(), 1.8f, 1e-3f);
  EXPECT_NEAR(feet(), standingFeet, 0.01f);
}

struct LeanCase {
  const char* name;
  Key key;
  float side;  // -1 left, +1 right
};

class Lean : public Extras, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(Lean, RollsAndSlidesTheCameraThenComesBack) {
  const LeanCase& c = GetParam();
  ASSERT_TRUE(loadPlayer());
  settle();
  const glm::vec3 rest(0.0f, 0.7f, 0.0f);  // the camera's place in the fixture
  press(c.key);
  for (int i = 0; i < 60; ++i) frame();
  // A reference, so the checks after the release read the camera's current pose and not a copy
  // taken here.
  const Transform& cam = camera().transform();
  // Leaning right lowers the camera's right side.
  EXPECT_NEAR(cam.right().y, -c.side * std::sin(glm::radians(15.0f)), 1e-3f) << "rolled by angle";
  EXPECT_NEAR(cam.localPosition().x, c.side * 0.4f, 1e-3f) << "slid by outputRange";
  EXPECT_NEAR(cam.forward().z, 1.0f, 1e-3f) << "still looking ahead";

  release(c.key);
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_NEAR(cam.right().y, 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(cam.localPosition() - rest), 0.0f, 1e-3f);

  // Back at rest, the lean lets the camera be: the head bob and the landing dip move it too.
  camera().transform().setLocalPosition(rest + glm::vec3(0.03f, -0.02f, 0.0f));
  // A single frame is enough: a lean still pulling towards its rest place would shift x from 0.03
  // by more than the tolerance.
  frame();
  EXPECT_NEAR(cam.localPosition().x, 0.03f, 1e-4f) << "a bob's sway is not pulled back";
}

INSTANTIATE_TEST_SUITE_P(Table, Lean,
                         ::testing::Values(LeanCase{"right", Key::E, 1.0f}, LeanCase{"left", Key::Q, -1.0f}),
                         [](const ::testing::TestParamInfo<LeanCase>& info) { return std::string(info.param.name); });

// A pool: a trigger marked Water round the player, and the water's surface (marked EnterWater)
// at the height of the player's camera.
constexpr const char* kPool = R"({"name": "Pool", "position": [0, 1.5, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [20, 3, 20], "isTrigger": true}},
      {"type": "Marking", "fields": {"markItem": 2}}]},
    {"name": "Surface", "position": [0, 1.65, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [20, 0.1, 20], "isTrigger": true}},
      {"type": "Marking", "fields": {"markItem": 3}}]})";

TEST_F(Extras, SwimmingStartsAtTheSurfaceWithOneSplashAndRisesOnJump) {
  ASSERT_TRUE(loadPlayer(kPool));
  // The player sinks from y = 1 to about 0.95, which puts the camera, 0.7 higher, at 1.65, inside
  // the surface trigger that spans 1.6 to 1.7.
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_TRUE(fp().GetFPSwimming().isSwim);
  EXPECT_EQ(fp().GetFPSwimming().waterState, Strikeframe::WaterState::In);
  EXPECT_EQ(mixer().playCount("splash"), 1u) << "once, though the camera stays at the surface";

  const float y = position().y;
  press(Key::Space);
  for (int i = 0; i < 25; ++i) frame();
  // 25 frames of 0.02 s make 0.5 s, so swimming at speed 3 lifts the player 1.5 m.
  EXPECT_NEAR(position().y - y, 3.0f * 0.5f, 0.05f) << "speed up while Jump is held";
  release(Key::Space);

  // Up out of the water: swimming ends and the player falls back.
  press(Key::Space);
  // The limit of 60 frames allows 3.6 m of rise at speed 3, more than is left below the pool's top
  // at y = 3; the loop stops on the first frame without swimming.
  for (int i = 0; i < 60 && fp().GetFPSwimming().isSwim; ++i) frame();
  release(Key::Space);
  EXPECT_FALSE(fp().GetFPSwimming().isSwim);
}

TEST_F(Extras, OnlyAFullPushSwimsAndTheStrokesSound) {
  ASSERT_TRUE(loadPlayer(kPool));
  for (int i = 0; i < 5; ++i) frame();
  ASSERT_TRUE(fp().GetFPSwimming().isSwim);
  // Vertical follows the left stick only in the gamepad configurations, so the pad is connected
  // and used first; with the keyboard one active, the stick would leave the axis at 0 and the
  // check on half would fail.
  frameWith(InputEvent::gamepadConnected(0, "Pad"));
  frameWith(InputEvent::gamepadButtonDown(0, GamepadButton::A), 0.1f);
  frameWith(InputEvent::gamepadButtonUp(0, GamepadButton::A), 0.1f);

  frameWith(InputEvent::gamepadAxis(0, GamepadAxis::LeftY, 0.5f));
  const float half = Strikeframe::UInput::GetAxis("Vertical");
  ASSERT_NE(half, 0.0f);
  ASSERT_LT(std::abs(half), 1.0f);
  // Taken after the pad's button frames, so any movement they caused is not counted.
  const glm::vec3 from = position();
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_NEAR(glm::length(position() - from), 0.0f, 1e-4f) << "half a push moves nowhere";

  // Forgets the sounds made so far, leaving only the strokes of the full push to be counted.
  mixer().clearHistory();
  // The sign of half shows which way the stick has to go for a positive axis, so the test holds
  // whether or not the stick's Y is inverted.
  frameWith(InputEvent::gamepadAxis(0, GamepadAxis::LeftY, half > 0.0f ? 1.0f : -1.0f));
  ASSERT_EQ(Strikeframe::UInput::GetAxis("Vertical"), 1.0f);
  const glm::vec3 start = position();
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_NEAR(position().z - start.z, 3.0f, 0.1f) << "along the view at swimming speed";
  // The frame that pushes the stick and the 50 after it last 1.02 s, room for two intervals of 0.5
  // s.
  EXPECT_EQ(mixer().playCount("swim_in"), 2u) << "a stroke every playSoundSpeed";
}

}  // namespace
}  // namespace zq
