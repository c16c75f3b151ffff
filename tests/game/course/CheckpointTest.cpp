// Respawn points, the course reset window and the finish, driven through their trigger hooks
// with the ball's own collider.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "game/course/Checkpoint.h"
#include "game/course/FinishPoint.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/StepProbe.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Loads small scenes from inline JSON and checks what the checkpoint, the reset window and the
// finish leave in the preference store, the state they share with the tests. After loading, a test
// takes one step before it touches a component, then either passes a collider to onTriggerEnter
// directly or sets the ball rolling and lets physics make the contacts. Objects expected to go
// away are looked up again by name after a further step.
class Course : public ::testing::Test {
 protected:
  Course() : setup(t.world) {}

  PreferenceStore& prefs() { return t.world.prefs(); }
  Collider& collider(const char* name) { return *t.object(name).getComponent<Collider>(); }
  // An unwritten coordinate reads as -99, which no case expects. With a default of 0, a missing
  // height would pass unnoticed in the cases that expect y to be 0.
  glm::vec3 respawnPoint() {
    return {prefs().readFloat(prefkey::ResXPos, -99), prefs().readFloat(prefkey::ResYPos, -99),
            prefs().readFloat(prefkey::ResZPos, -99)};
  }

  // Has to stay above setup: members are built in declaration order, and GameSetup's constructor
  // takes t.world.
  test::TestWorld t;
  GameSetup setup;
};

// One flag combination and the respawn point it must give, with the ball at (3, 0.5, 10) and the
// checkpoint at (2, 0, 12). spawnToCentre takes x and z from the checkpoint, giving 2 and 12;
// perfectYPos then takes y from it too, giving 0 instead of 0.5.
struct CheckpointCase {
  bool spawnToCentre;
  bool perfectYPos;
  int xAngle;
  glm::vec3 respawn;
};

class CheckpointForms : public Course, public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(CheckpointForms, StoreTheRespawnPointAndYawOnceThenGo) {
  const CheckpointCase c = GetParam();
  t.load(R"({"objects": [
    {"name": "Ball", "tag": "Ball", "position": [3, 0.5, 10], "components": [{"type": "SphereCollider"}]},
    {"name": "Crate", "position": [3, 0.5, 10], "components": [{"type": "SphereCollider"}]},
    {"name": "Checkpoint", "position": [2, 0, 12], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "Checkpoint", "fields": {"spawnToCentre": )" +
         std::string(c.spawnToCentre ? "true" : "false") + R"(, "perfectYPos": )" +
         (c.perfectYPos ? "true" : "false") + R"(, "xAngle": )" + std::to_string(c.xAngle) + R"(}}]}
  ]})");
  t.step();
  auto& checkpoint = t.component<Checkpoint>("Checkpoint");

  // The crate stands exactly where the ball does, so a refusal cannot come from its position.
  checkpoint.onTriggerEnter(collider("Crate"));
  EXPECT_FALSE(prefs().contains(prefkey::AngleToSpawn)) << "only the ball moves the respawn point";

  checkpoint.onTriggerEnter(collider("Ball"));
  EXPECT_EQ(respawnPoint(), c.respawn);
  EXPECT_EQ(prefs().readInt(prefkey::AngleToSpawn, -1), c.xAngle);

  // Moving the ball makes a second store visible: the first form would then hold (-4, 1, -4) and
  // the third (2, 1, 12).
  t.object("Ball").transform().setPosition({-4, 1, -4});
  checkpoint.onTriggerEnter(collider("Ball"));  // again before its object is gone
  EXPECT_EQ(respawnPoint(), c.respawn);

  t.step();
  EXPECT_EQ(t.world.find("Checkpoint"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CheckpointForms,
    ::testing::Values(CheckpointCase{false, false, 90, {3, 0.5f, 10}},   // where the ball entered
                      CheckpointCase{false, true, 0, {3, 0.5f, 10}},     // the height flag alone does nothing
                      CheckpointCase{true, false, 180, {2, 0.5f, 12}},   // over the centre, the ball's height
                      CheckpointCase{true, true, 270, {2, 0, 12}},       // the checkpoint's own position
                      CheckpointCase{true, true, 45, {2, 0, 12}}));      // any yaw is stored as it is

TEST_F(Course, MovedObjectsReturnOnlyWhileTheResetWindowIsOpen) {
  t.load(R"({"objects": [
    {"name": "Crate", "position": [5, 0, 5], "rotation": [0, 30, 0], "components": [{"type": "resetObject"}]}
  ]})");
  Transform& crate = t.object("Crate").transform();
  // The ball holds "ResetObject" at 1 for the first 19 physics steps of the level and after
  // each respawn; one physics step runs per frame here.
  auto frameWithWindow = [&](bool open) {
    // No ball is in this scene, so the test writes the flag itself, ahead of the step that reads
    // it.
    prefs().writeInt(prefkey::ResetObject, open ? 1 : 0);
    t.step();
  };

  frameWithWindow(true);  // step 1: the crate notes where it starts
  for (int step = 2; step <= 19; ++step) {
    crate.setPosition({7, 0, 5});
    crate.setLocalEulerAngles({0, 60, 0});
    frameWithWindow(true);
    ASSERT_EQ(crate.position(), glm::vec3(5, 0, 5)) << "step " << step;
  }
  EXPECT_NEAR(crate.localEulerAngles().y, 60.0f, 1e-3f) << "the rotation is left as it is";

  crate.setPosition({7, 0, 5});
  for (int step = 20; step <= 40; ++step) frameWithWindow(false);
  EXPECT_EQ(crate.position(), glm::vec3(7, 0, 5)) << "after the window it stays where it was pushed";

  // The crate returns to (5, 0, 5), the place noted in step 1, although it has rested at x = 7 for
  // 21 closed steps: a closed window does not renew the noted place.
  frameWithWindow(true);  // the first step after a respawn
  EXPECT_EQ(crate.position(), glm::vec3(5, 0, 5));
}

TEST_F(Course, ABallRollingThroughTheCourseTripsEachTriggerOnce) {
  prefs().writeInt(prefkey::LevelPassed, 1);
  t.load(R"({"objects": [
    {"name": "Ball", "tag": "Ball", "position": [0, 0.5, 0], "components": [
      {"type": "SphereCollider", "fields": {"radius": 0.5}},
      {"type": "RigidBody", "fields": {"useGravity": false}}]},
    {"name": "Checkpoint", "position": [0, 0.5, 5], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 2, 1]}},
      {"type": "Checkpoint", "fields": {"spawnToCentre": true, "perfectYPos": true, "xAngle": 90}}]},
    {"name": "Gem", "position": [0, 0.5, 10], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "DiamondPickup", "fields": {"diamond": "GemRoll"}}]},
    {"name": "Finish", "position": [0, 0.5, 15], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 2, 1]}},
      {"type": "FinishPoint", "fields": {"levelToOpen": 3}}]}
  ]})");
  t.step();
  // At 10 units per second the ball covers about 20 in the 2 s run, past the triggers at z 5, 10
  // and 15, with time left for the finish's delay. Gravity is off because the scene has no floor.
  t.object("Ball").getComponent<RigidBody>()->setVelocity({0, 0, 10});
  t.run(2.0f);
  ASSERT_GT(t.object("Ball").transform().position().z, 18.0f);
  EXPECT_EQ(respawnPoint(), glm::vec3(0, 0.5f, 5));
  EXPECT_EQ(prefs().readInt(prefkey::AngleToSpawn), 90);
  EXPECT_EQ(t.world.find("Checkpoint"), nullptr);
  EXPECT_EQ(t.world.find("Gem"), nullptr);
  EXPECT_EQ(prefs().readInt(prefkey::TotalDiamond), 1);
  EXPECT_EQ(prefs().readInt(prefkey::FinishReached), prefkey::FinishReachedOn);
  EXPECT_EQ(prefs().readInt(prefkey::LevelPassed), 3);
  EXPECT_EQ(t.logs.count("FinishPoint"), 1u);
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u);
}

// The expected value is the larger of the two levels: 4 and 6 give 6, 9 and 6 stay at 9, 6 and 6
// stay at 6.
struct FinishCase {
  int levelPassed;
  int levelToOpen;
  int expected;
  friend void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << "LevelPassed " << c.levelPassed << ", levelToOpen " << c.levelToOpen;
  }
};

// The delay is counted in physics steps, whatever the frame delta.
class FinishProgress : public Course, public ::testing::WithParamInterface<std::tuple<FinishCase, float>> {};

TEST_P(FinishProgress, RecordsFromTheSixthStepAfterEntryAndNeverLowers) {
  const auto [c, dt] = GetParam();
  prefs().writeInt(prefkey::LevelPassed, c.levelPassed);
  prefs().writeInt(prefkey::FinishReached, 1);  // left over from an earlier level
  t.load(R"({"objects": [
    {"name": "Ball", "tag": "Ball", "components": [{"type": "SphereCollider"}]},
    {"name": "Stone", "components": [{"type": "SphereCollider"}]},
    {"name": "Finish", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "FinishPoint", "fields": {"levelToOpen": )" +
         std::to_string(c.levelToOpen) + R"(}}]}
  ]})");
  t.step();
  // The default of -1 tells a key reset to 0 from one that is absent.
  EXPECT_EQ(prefs().readInt(prefkey::FinishReached, -1), 0);
  auto& finish = t.component<FinishPoint>("Finish");

  finish.onTriggerEnter(collider("Stone"));
  t.step(10, dt);
  // With 9 or 6 already passed, LevelPassed would stay the same even if the stone counted, so
  // startCounting is what proves the refusal there.
  EXPECT_FALSE(finish.startCounting);
  EXPECT_EQ(prefs().readInt(prefkey::LevelPassed), c.levelPassed);

  std::vector<int> passed;  // "LevelPassed" after each physics step since the entry
  // Added before the ball enters, so passed[0] belongs to the first physics step after the entry.
  // A frame may hold no physics step or several, depending on dt, so the loops below wait for
  // samples instead of counting frames.
  test::StepProbe::add(t.world).sample = [&] { passed.push_back(prefs().readInt(prefkey::LevelPassed)); };
  finish.onTriggerEnter(collider("Ball"));
  EXPECT_TRUE(t.logs.contains("FinishPoint")) << t.logs.text();
  EXPECT_EQ(prefs().readInt(prefkey::FinishReached), prefkey::FinishReachedOn);
  while (passed.size() < 6) t.step(1, dt);
  for (std::size_t step = 1; step <= 5; ++step) {
    EXPECT_EQ(passed[step - 1], c.levelPassed) << "step " << step << ", up to 0.1 s after the entry";
  }
  EXPECT_EQ(passed[5], c.expected) << "0.12 s after the entry";

  // Lowered by hand to show that the finish compares with the value now stored: in the case that
  // began at 9 it writes 6, its own levelToOpen, and not the 9 seen before.
  prefs().writeInt(prefkey::LevelPassed, 2);
  const std::size_t lowered = passed.size();
  while (passed.size() == lowered) t.step(1, dt);
  EXPECT_EQ(passed[lowered], std::max(2, c.levelToOpen)) << "it keeps recording";
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishProgress,
                         ::testing::Combine(::testing::Values(FinishCase{4, 6, 6}, FinishCase{9, 6, 9},
                                                              FinishCase{6, 6, 6}),
                                            ::testing::ValuesIn(test::kFrameDeltas)));

}  // namespace
}  // namespace zq
