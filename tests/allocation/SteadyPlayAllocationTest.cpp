// Heap allocations in steady play, counted (never timed): once a scene has seen each kind of
// event once, its frames and physics steps allocate nothing.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Routine.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CoursePlay.h"

namespace zq {
namespace {

// Starts routines the way a fall with no water does (one every physics step), in two frame
// sizes, and stops some of them early.
struct RoutineChurn : Component {
  int ended = 0;
  int step = 0;
  RoutineId lastLong;

  Routine brief() {
    co_await waitSeconds(0.1f);
    ++ended;
  }
  Routine longer() {
    float samples[64] = {};  // a larger frame: another size class
    for (float& s : samples) {
      s = static_cast<float>(++step);
      co_await nextPhysicsStep();
    }
    ended += samples[0] > 0.0f ? 1 : 0;
  }
  void physicsStep() override {
    startRoutine(brief());
    if (++step % 7 == 0) {
      stopRoutine(lastLong);
      lastLong = startRoutine(longer());
    }
  }
};

TEST(SteadyPlay, StartingAndEndingRoutinesAllocatesNothingAfterWarmUp) {
  World world;
  RoutineChurn& churn = world.createObject("Churn").addComponent<RoutineChurn>();
  for (int i = 0; i < 60; ++i) world.frame(0.02f);
  const int endedBefore = churn.ended;
  const test::AllocationScope allocations;
  for (int i = 0; i < 300; ++i) world.frame(0.02f);
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_GT(churn.ended - endedBefore, 290) << "the routines did run to their end";
}

TEST(SteadyPlay, TheTestCourseAllocatesNothingThroughDiamondsCheckpointsFallsAndRespawns) {
  test::CoursePlay course;
  BallController& ball = course.ball();
  PreferenceStore& prefs = course.world.prefs();
  InputSystem::install(course.world).queue(InputEvent::keyDown(Key::W));

  // Warm-up: each event once (the first splash and pickup sound are built here).
  course.visit(test::CoursePlay::kDiamondA);
  course.visit(test::CoursePlay::kCheckpoint1);
  course.visit(test::CoursePlay::kGem1);
  course.fallIntoTheLake();
  const int diamonds = prefs.readInt(prefkey::Diamond);
  const int respawns = ball.respawnCount();
  ASSERT_EQ(respawns, 1) << "the warm-up fall respawned the ball";

  const test::AllocationScope allocations;
  course.visit(test::CoursePlay::kDiamondB);
  course.visit(test::CoursePlay::kCheckpoint2);
  course.fallIntoTheLake();
  course.frames(150);  // rolling on from the respawn point, W held
  EXPECT_EQ(allocations.count(), 0u);

  EXPECT_EQ(prefs.readInt(prefkey::Diamond), diamonds + 5) << "the diamond was collected";
  EXPECT_EQ(course.world.find("Checkpoint2"), nullptr) << "the checkpoint was passed";
  EXPECT_FLOAT_EQ(prefs.readFloat(prefkey::ResXPos), 20.0f) << "the checkpoint set the respawn point";
  EXPECT_EQ(ball.respawnCount(), respawns + 1) << "the fall respawned the ball";
}

// A shipped course level carries both control sets, the left-handed anchors, the swipe
// detector and the level set-up: steering with the joystick and turning by swipes allocates
// nothing either, once each has been done.
TEST(SteadyPlay, ACourseLevelAllocatesNothingWhileTheJoystickAndSwipesSteer) {
  World world;
  GameSetup game(world);
  ASSERT_TRUE(game.loadContent(ZQ_CONTENT_DIR) && world.scenes().loadNow("Level1"));
  ScriptedInput script;
  InputSystem::install(world).setSource(&script);
  const glm::vec2 stick{480, 160};  // the joystick's centre on the 1280 x 720 screen
  auto steer = [&](std::uint64_t from) {
    script.at(from, InputEvent::touchDown(0, stick));
    script.at(from + 5, InputEvent::touchMove(0, stick + glm::vec2(0, 90)));  // up: forward
    script.at(from + 60, InputEvent::touchUp(0, stick + glm::vec2(0, 90)));
    script.at(from + 80, InputEvent::touchDown(1, {700, 500}));  // a swipe right on open screen
    script.at(from + 82, InputEvent::touchMove(1, {1100, 500}));
    script.at(from + 84, InputEvent::touchUp(1, {1100, 500}));
    script.at(from + 120, InputEvent::touchDown(1, {1100, 500}));  // and back
    script.at(from + 122, InputEvent::touchMove(1, {700, 500}));
    script.at(from + 124, InputEvent::touchUp(1, {700, 500}));
  };
  steer(10);
  steer(200);
  for (int i = 0; i < 180; ++i) world.frame(0.02f);
  const float zBefore = world.find("Ball")->transform().position().z;
  const test::AllocationScope allocations;
  for (int i = 0; i < 120; ++i) world.frame(0.02f);  // to frame 300: after the swipe right
  const int turned = world.prefs().readInt(prefkey::CamAngle);
  for (int i = 0; i < 60; ++i) world.frame(0.02f);  // and back
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_GT(world.find("Ball")->transform().position().z, zBefore + 1.0f) << "the joystick rolled the ball";
  EXPECT_EQ(turned, 90) << "the swipe turned the camera";
  EXPECT_EQ(world.prefs().readInt(prefkey::CamAngle), 0) << "and the swipe back turned it back";
}

}  // namespace
}  // namespace zq
