// The first-person controller: speeds, input, jumping and landing, ladders, the look, the
// field-of-view kick, the head bob and the landing dip, pushing bodies and footsteps.
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/shooter/player/FootstepsSoundSystem.h"
#include "tests/game/shooter/PlayerFixture.h"

namespace zq {
namespace {

using test::PlayerTest;

// One row of the speed table: the keys held and the speed the controller should then choose. The
// name serves twice, as the failure message and, with its spaces replaced, as the test's name.
struct SpeedCase {
  const char* name;
  std::vector<Key> held;
  // Also decides the expected running flag: the test takes 8 to mean running and other values to
  // mean not running.
  float speed;
};

class RunSpeed : public PlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

// Settling first means the keys act on a player that has landed. What is checked is the speed the
// controller selects, not distance covered, which is why holding run while standing still expects
// 8.
TEST_P(RunSpeed, RunsOnlyStraightAhead) {
  const SpeedCase& c = GetParam();
  ASSERT_TRUE(loadPlayer());
  settle();
  for (Key k : c.held) press(k);
  frame();
  frame();
  EXPECT_FLOAT_EQ(fp().speed(), c.speed) << c.name;
  EXPECT_EQ(fp().IsRunning(), c.speed == 8.0f);
}

// Read against the "running ahead" row, the later rows show what cancels running: a sideways or
// backward key, crouching or sighting each bring 8 down to 4 or 2, even with run held.
INSTANTIATE_TEST_SUITE_P(Table, RunSpeed,
                         ::testing::Values(SpeedCase{"walking", {Key::W}, 4.0f},
                                           SpeedCase{"running ahead", {Key::W, Key::LeftShift}, 8.0f},
                                           SpeedCase{"standing with run held", {Key::LeftShift}, 8.0f},
                                           SpeedCase{"strafing", {Key::D, Key::LeftShift}, 4.0f},
                                           SpeedCase{"diagonal", {Key::W, Key::D, Key::LeftShift}, 4.0f},
                                           SpeedCase{"backwards", {Key::S, Key::LeftShift}, 4.0f},
                                           SpeedCase{"crouching", {Key::W, Key::LeftShift, Key::C}, 2.0f},
                                           SpeedCase{"sighting", {Key::W, Key::LeftShift, Key::Mouse1}, 4.0f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                           // GoogleTest accepts just letters, digits and underscores in a
                           // parameterised test name, so "running ahead" becomes "running_ahead".
                           // Two rows must not end up with the same name.
                           std::string n = info.param.name;
                           for (char& ch : n) ch = ch == ' ' ? '_' : ch;
                           return n;
                         });

// W and D together would give an input of length 1.41 if the axes were simply added, and so 5.7 m
// in a second instead of 4. Scaled to length 1, the move covers about 2.83 m along x and the same
// along z.
TEST_F(PlayerTest, DiagonalInputIsNoFasterThanStraight) {
  ASSERT_TRUE(loadPlayer());
  settle();
  press(Key::W);
  press(Key::D);
  frame();
  frame();
  EXPECT_NEAR(glm::length(fp().input()), 1.0f, 1e-5f);
  const glm::vec3 from = position();
  for (int i = 0; i < 50; ++i) frame();
  const glm::vec3 moved = position() - from;
  EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), 4.0f, 0.1f) << "one second at walking speed";
  EXPECT_NEAR(moved.x, moved.z, 0.05f);
}

// Starting at 3 m leaves time to press and release Space before landing, so the jump can come only
// from the stored request and not from a key still held.
TEST_F(PlayerTest, AJumpPressedInTheAirIsDoneAtTheFirstGroundedStep) {
  ASSERT_TRUE(loadPlayer("", {0.0f, 3.0f, 0.0f}));
  frame();
  frame();
  ASSERT_FALSE(cc().isGrounded());
  press(Key::Space);
  frame();
  release(Key::Space);
  frame();
  EXPECT_TRUE(fp().jumpRequested()) << "kept while airborne";
  float top = 0.0f;
  bool jumped = false;
  for (int i = 0; i < 150; ++i) {
    // Sampled before the step, because the jump itself takes the player off the ground: the step
    // of interest is the one that begins grounded and ends jumping.
    const bool groundedBefore = cc().isGrounded();
    frame();
    if (groundedBefore && fp().jumping() && !jumped) {
      jumped = true;
      EXPECT_FLOAT_EQ(fp().moveDirection().y, 6.0f) << "jump speed, at the first step on the ground";
    }
    // Heights count from the jump onwards. Otherwise the 3 m start would satisfy the check on the
    // top even if no jump took place.
    if (jumped) top = std::max(top, position().y);
  }
  EXPECT_TRUE(jumped);
  EXPECT_FALSE(fp().jumpRequested());
  EXPECT_GT(top, 1.0f + 0.5f) << "the jump lifted the player";
  // One press gives one jump: the request is used up, so the landings in the remaining frames
  // don't set off another.
  EXPECT_EQ(mixer().playCount("jump"), 1u);
}

// The standing pass has to come first, since C is pressed in the second pass and not released
// between them. The sound history is cleared in both passes, so each count covers a single
// landing.
TEST_F(PlayerTest, LandingDipsTheCameraAndSoundsUnlessCrouching) {
  for (bool crouching : {false, true}) {
    SCOPED_TRACE(crouching ? "crouching" : "standing");
    ASSERT_TRUE(loadPlayer("", {0.0f, 2.0f, 0.0f}));
    mixer().clearHistory();
    if (crouching) press(Key::C);
    frame();
    float deepest = 0.0f;
    int landedAt = -1;
    int backAt = -1;
    for (int i = 0; i < 100; ++i) {
      const bool wasGrounded = cc().isGrounded();
      frame();
      if (!wasGrounded && cc().isGrounded() && landedAt < 0) landedAt = i;
      deepest = std::max(deepest, fp().m_JumpBob.Offset());
      // The first frames after touching down are left out because the offset can still be 0 before
      // the dip has begun. If the camera does not come back, backAt stays -1 and the duration
      // check below fails.
      if (landedAt >= 0 && backAt < 0 && i > landedAt + 1 && fp().m_JumpBob.Offset() == 0.0f) backAt = i;
    }
    ASSERT_GE(landedAt, 0);
    EXPECT_EQ(mixer().playCount("land"), crouching ? 0u : 1u);
    if (crouching) {
      EXPECT_EQ(deepest, 0.0f);
    } else {
      // Two BobDurations make 0.4 s, so one is 0.2 s or ten frames, and a dip of 0.1 moves about
      // 0.01 a frame. The tolerance lets the sampled low point miss the true one by about that
      // much.
      EXPECT_NEAR(deepest, 0.1f, 0.011f) << "down by BobAmount";
      EXPECT_NEAR((backAt - landedAt) * 0.02f, 0.4f, 0.05f) << "down and up again over two BobDurations";
      EXPECT_NEAR(camera().transform().localPosition().y, 0.7f, 1e-4f);
    }
  }
}

// One unit of mouse movement turns the view by 2 degrees, so 45 units make a right angle. The long
// drags ask for far more than the limits: ten frames of 40 units are 800 degrees.
TEST_F(PlayerTest, TheLookTurnsThePlayerAndClampsThePitch) {
  ASSERT_TRUE(loadPlayer());
  settle();
  for (int i = 0; i < 10; ++i) frameWith(InputEvent::mouseDelta({0, 40}));  // far up
  EXPECT_NEAR(camera().transform().forward().y, 1.0f, 1e-3f) << "stops at straight up";
  for (int i = 0; i < 20; ++i) frameWith(InputEvent::mouseDelta({0, -40}));
  EXPECT_NEAR(camera().transform().forward().y, -1.0f, 1e-3f) << "and at straight down";
  frameWith(InputEvent::mouseDelta({45, 0}));  // 90 degrees right
  const glm::vec3 f = t.object("Player").transform().forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-3f);

  // With the horizontal clamp on, the turn stops at MaximumY.
  controllerFields["m_MouseLook"]["clampHorizontalRotation"] = true;
  ASSERT_TRUE(loadPlayer());
  for (int i = 0; i < 10; ++i) frameWith(InputEvent::mouseDelta({40, 0}));
  // Without the clamp, 800 degrees would end at 80 degrees to the right, where forward x is 0.985
  // and z is 0.17. Both checks are tight enough to tell that from a stop at 90.
  EXPECT_NEAR(t.object("Player").transform().forward().x, 1.0f, 1e-3f);
  EXPECT_NEAR(t.object("Player").transform().forward().z, 0.0f, 1e-3f);
}

// The kick adds 3 degrees to the original 60, so half way is 61.5. At about 0.06 degrees a frame
// the tolerance of 0.1 covers less than two frames of timing difference. The return must end on
// exactly 60, while the top is allowed to be about a frame short.
TEST_F(PlayerTest, RunningKicksTheFieldOfViewOutAndBack) {
  ASSERT_TRUE(loadPlayer());
  settle();
  press(Key::W);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FLOAT_EQ(camera().fieldOfView, 60.0f);
  press(Key::LeftShift);
  for (int i = 0; i < 27; ++i) frame();  // the kick starts at the step after the press
  EXPECT_NEAR(camera().fieldOfView, 61.5f, 0.1f) << "half way after half of TimeToIncrease";
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_NEAR(camera().fieldOfView, 63.0f, 0.07f);
  release(Key::LeftShift);
  for (int i = 0; i < 27; ++i) frame();
  EXPECT_NEAR(camera().fieldOfView, 61.5f, 0.1f);
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_FLOAT_EQ(camera().fieldOfView, 60.0f) << "back to the original exactly";
}

TEST_F(PlayerTest, TheHeadBobFollowsItsCurveWhileWalking) {
  ASSERT_TRUE(loadPlayer());
  settle();
  for (int i = 0; i < 30; ++i) frame();  // the landing dip is over
  press(Key::W);
  frame();
  const Strikeframe::NGCurveControlledBob& bob = fp().m_HeadBob;
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    // The cycle positions are read before the frame because the camera is placed from the current
    // position and the cycle moves on afterwards. Reading them after the frame would compare the
    // camera with the next point of the curve.
    const float cx = bob.m_CyclePositionX;
    const float cy = bob.m_CyclePositionY;
    frame();
    const glm::vec3 p = camera().transform().localPosition();
    ASSERT_NEAR(p.x, bob.Bobcurve.curve.evaluate(cx) * 0.33f, 1e-4f) << "frame " << i;
    ASSERT_NEAR(p.y, 0.7f + bob.Bobcurve.curve.evaluate(cy) * 0.33f, 1e-4f) << "frame " << i;
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  // The curve is scaled by 0.33 around the camera's resting height of 0.7, so a full swing runs
  // from 0.37 to 1.03.
  EXPECT_NEAR(highest, 0.7f + 0.33f, 0.02f);
  EXPECT_NEAR(lowest, 0.7f - 0.33f, 0.02f);
  EXPECT_LE(bob.m_CyclePositionX, bob.m_Time) << "the cycle wraps at the curve's end";
}

// Each bad setting must switch off its own effect, with one message, and leave movement working.
// Sixty frames at the running speed of 8 would cover 9.6 m, so 3 m is an easy bound.
TEST_F(PlayerTest, BadKickAndBobSettingsAreReportedAndLeftOff) {
  controllerFields["m_FovKick"].erase("IncreaseCurve");
  controllerFields["m_StepInterval"] = 0;
  ASSERT_TRUE(loadPlayer());
  settle();
  EXPECT_EQ(t.logs.count("FOVKick Increase curve is null, please define the curve for the field of view kicks"), 1u);
  EXPECT_EQ(t.logs.count("the step interval 0 is not above 0; the bob is off"), 1u);
  press(Key::W);
  press(Key::LeftShift);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FLOAT_EQ(camera().fieldOfView, 60.0f);
  EXPECT_NEAR(camera().transform().localPosition().y, 0.7f, 1e-5f);
  EXPECT_GT(position().z, 3.0f) << "the player still runs";

  controllerFields.erase("m_Camera");
  controllerFields["m_UseHeadBob"] = false;
  // This kick belongs to no player. Setup with a null camera has to return false and log the
  // reason.
  Strikeframe::NGFOVKick kick;
  EXPECT_FALSE(kick.Setup(t.world, nullptr));
  EXPECT_TRUE(t.logs.contains("FOVKick camera is null, please supply the camera to the constructor"));
}

// A ladder in front of a wall: the trigger, tagged "Ladder" with a climbing material, reaches
// from the floor to 4 m.
constexpr const char* kLadder = R"(
  {"name": "Ladder", "tag": "Ladder", "position": [0, 2, 1.2], "components": [
    {"type": "BoxCollider", "fields": {"size": [1.2, 4, 0.8], "isTrigger": true, "material": {"name": "LadderMetal"}}}]},
  {"name": "Wall", "position": [0, 2, 2], "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 0.4]}}]})";

// The ladder's trigger begins at z 0.8, and walking from the origin reaches it well within 30
// frames. The loop stops at the first frame on the ladder, so the height is measured from the
// start of the climb.
TEST_F(PlayerTest, OnALadderForwardClimbsAndLookingDownClimbsDown) {
  ASSERT_TRUE(loadPlayer(kLadder));
  settle();
  press(Key::W);
  for (int i = 0; i < 30 && !fp().m_FPClimb.onLadder; ++i) frame();
  ASSERT_TRUE(fp().m_FPClimb.onLadder);
  const float start = position().y;
  for (int i = 0; i < 25; ++i) frame();
  EXPECT_NEAR(position().y - start, 0.5f * 3.0f, 0.1f) << "half a second at the climbing speed";
  EXPECT_GE(mixer().playCount("climb"), 1u);
  const float up = position().y;
  // Forward y is then -sin 30 = -0.5, below the -0.4 asserted next. W stays held, so the change of
  // direction comes from the look alone. Twenty frames at 3 m/s make 1.2 m, of which 0.9 is
  // required.
  frameWith(InputEvent::mouseDelta({0, -15}));  // 30 degrees down: past the threshold
  ASSERT_LT(camera().transform().forward().y, -0.4f);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_LT(position().y, up - 0.9f) << "forward climbs down while looking down";
}

// Two flags work together here: onLadder says the player is climbing now, and useLadder says the
// ladder may be taken. Jumping clears both, and useLadder returns after the trigger is left, or
// the player would be caught again at once.
TEST_F(PlayerTest, JumpLetsGoOfTheLadderUntilItsTriggerIsLeft) {
  ASSERT_TRUE(loadPlayer(kLadder));
  settle();
  press(Key::W);
  for (int i = 0; i < 40; ++i) frame();
  ASSERT_TRUE(fp().m_FPClimb.onLadder);
  release(Key::W);
  press(Key::Space);
  frame();
  EXPECT_FALSE(fp().m_FPClimb.onLadder);
  EXPECT_FALSE(fp().m_FPClimb.useLadder);
  EXPECT_FALSE(fp().jumpRequested()) << "the press was the ladder's, not a jump";
  release(Key::Space);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_FALSE(fp().m_FPClimb.onLadder) << "still in the trigger, not back on the ladder";
  // Walking out of the trigger makes the ladder usable again.
  press(Key::S);
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_TRUE(fp().m_FPClimb.useLadder);
}

// Records what the player's moves hit, with the controller's speed at the time.
struct HitProbe : Component {
  std::vector<glm::vec3> pushes;  // controller velocity x 0.1 for every hit of the crate
  // Not owned. It must be set before the first frame runs, because a null value would match hits
  // that carry no body.
  const RigidBody* crate = nullptr;
  void onCharacterHit(const CharacterHit& h) override {
    // A step that touches nothing but the ground is left out. Flags that combine Below with a side
    // contact differ from Below and are counted.
    if (h.rigidbody.get() == crate && h.controller->collisionFlags() != CollisionFlags::Below) {
      pushes.push_back(h.controller->velocity() * 0.1f);
    }
  }
};

// The crate has no gravity or angular drag and doesn't sleep, so its speed should come from the
// pushes alone. With mass 2, a hit at the full 4 m/s gives an impulse of 0.4 and adds 0.2 m/s.
TEST_F(PlayerTest, AWalkedIntoBodyIsPushedByAPartOfTheSpeed) {
  ASSERT_TRUE(loadPlayer(R"({"name": "Crate", "position": [0, 1, 2], "components": [
      {"type": "BoxCollider", "fields": {"size": [0.6, 0.6, 0.6]}},
      {"type": "RigidBody", "fields": {"mass": 2, "useGravity": false, "angularDrag": 0, "sleepThreshold": 0}}]})"));
  settle();
  auto& crate = t.component<RigidBody>("Crate");
  auto& probe = t.object("Player").addComponent<HitProbe>();
  probe.crate = &crate;
  press(Key::W);
  for (int i = 0; i < 40 && probe.pushes.empty(); ++i) frame();
  ASSERT_FALSE(probe.pushes.empty());
  glm::vec3 impulse(0.0f);
  for (const glm::vec3& p : probe.pushes) impulse += p;
  EXPECT_NEAR(crate.velocity().z, impulse.z / 2.0f, 1e-3f);
  EXPECT_GT(crate.velocity().z, 0.1f);
}

// The raft's top is at 0.7 m and it reaches 3 m from its centre. Thirty frames of walking cover at
// most 2.4 m, so the player is still on it when its velocity is read.
TEST_F(PlayerTest, ABodyOnlyStoodOnIsNotPushed) {
  ASSERT_TRUE(loadPlayer(R"({"name": "Raft", "position": [0, 0.5, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [6, 0.4, 6]}},
      {"type": "RigidBody", "fields": {"mass": 5, "useGravity": false, "sleepThreshold": 0}}]})",
                         {0.0f, 1.8f, 0.0f}));
  settle();
  ASSERT_TRUE(cc().isGrounded());
  press(Key::W);
  for (int i = 0; i < 30; ++i) frame();
  const glm::vec3 v = t.component<RigidBody>("Raft").velocity();
  EXPECT_LT(glm::length(v), 1e-4f) << "walking across it only touches it from above";
  EXPECT_GT(position().z, 1.0f);
}

TEST_F(PlayerTest, FootstepsPlayTheSoundsOfTheSurfaceBelow) {
  ASSERT_TRUE(loadPlayer(R"({"name": "Plain", "position": [0, -0.45, 30], "components": [
      {"type": "BoxCollider", "fields": {"size": [10, 1, 10]}}]})"));
  settle();
  mixer().clearHistory();
  press(Key::W);
  for (int i = 0; i < 100; ++i) frame();  // 4 m on concrete, a step every 2 m of cycle
  // Either of the two concrete sounds may be picked for a step, so they are counted together.
  const std::size_t concrete = mixer().playCount("step_a") + mixer().playCount("step_b");
  EXPECT_GE(concrete, 3u);
  EXPECT_EQ(mixer().playCount("step_plain"), 0u);

  // Straight onto the floor without a material.
  t.object("Player").transform().setPosition({0.0f, 1.0f, 30.0f});
  mixer().clearHistory();
  // W is still held, and 50 frames carry the player 4 m, from z 30 to 34. The plain floor ends at
  // z 35, so the steps stay on it.
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_GE(mixer().playCount("step_plain"), 1u);
  EXPECT_EQ(mixer().playCount("step_a") + mixer().playCount("step_b"), 0u);

  // The climbing form looks the name up directly; no name reads "Not Defined".
  mixer().clearHistory();
  AudioSource* source = t.object("Player").getComponent<AudioSource>();
  Strikeframe::FootstepsSoundSystem::Play(fp().surfaceList, "", source);
  Strikeframe::FootstepsSoundSystem::Play(fp().surfaceList, "Ice", source);
  EXPECT_EQ(mixer().playCount("step_plain"), 1u);
  // Two calls but one clip: a name that matches no surface must stay silent and not fall back to
  // the plain step.
  EXPECT_EQ(mixer().playedClips().size(), 1u);
}

// The lock covers both movement and look. Unlocked, the same input would walk 1.6 m and turn the
// player by 90 degrees, bringing forward z to 0.
TEST_F(PlayerTest, ALockedPlayerDoesNothing) {
  ASSERT_TRUE(loadPlayer());
  settle();
  fp().SetLockMovement(true);
  press(Key::W);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_NEAR(position().z, 0.0f, 1e-4f);
  frameWith(InputEvent::mouseDelta({45, 0}));
  EXPECT_NEAR(t.object("Player").transform().forward().z, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace zq
