// The level camera rig: quarter turns of the yaw pivot and the "CamAngle" they publish, the
// turn buttons' locks, the pitch pivot and tilt zones, and the followers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "game/ball/SphericalCam.h"
#include "game/ball/autoRotateX.h"
#include "game/ball/newCamRotator.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/StepProbe.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// The arrangement a level uses: the yaw pivot over the ball, the pitch pivot under it, and
// (unless left out) the two turn buttons bound to the pivot's operations.
std::string rigScene(float startYaw, bool buttons) {
  // The string starts with a comma because it is pasted straight after the "ball" field. Without
  // buttons it is empty, so the JSON stays valid and the rig has neither "leftBtn" nor "rightBtn"
  // set.
  const std::string buttonFields = buttons ? R"(, "leftBtn": {"ref": "left"}, "rightBtn": {"ref": "right"})" : "";
  // These objects follow the yaw pivot in the list, yet the pivot's fields refer to them by id and
  // their onClick refers back to the pivot, so the references run both ways.
  const std::string buttonObjects = !buttons ? "" : R"(,
    {"id": "left", "name": "Left", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": "yaw", "component": "newCamRotator", "operation": "LeftArrowUp"}]}}]},
    {"id": "right", "name": "Right", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": "yaw", "component": "newCamRotator", "operation": "RightButtonUp"}]}}]})";
  // std::to_string writes the yaw with six decimals, 90 as "90.000000", which is a valid JSON
  // number. The pitch pivot is a child of the yaw pivot, so it inherits each turn and keeps just
  // its own tilt.
  return R"({"objects": [
    {"id": "ball", "name": "Ball", "tag": "Ball", "position": [0, 0.5, 0]},
    {"id": "yaw", "name": "Yaw", "rotation": [0, )" +
         std::to_string(startYaw) + R"(, 0],
     "components": [{"type": "newCamRotator", "fields": {"ball": {"ref": "ball"})" + buttonFields + R"(}}],
     "children": [{"id": "pitch", "name": "Pitch", "components": [{"type": "autoRotateX"}]}]})" +
         buttonObjects + R"(
  ]})";
}

InputEvent keyEvent(InputEventType type, Key key) {
  InputEvent e;
  e.type = type;
  e.key = key;
  return e;
}

class CameraRig : public ::testing::Test {
 protected:
  // The input system goes into the world before a scene is loaded, so the components can find it
  // from their first frame.
  CameraRig() : setup(t.world) { InputSystem::install(t.world); }

  void load(float startYaw, bool buttons = true) {
    t.load(rigScene(startYaw, buttons));
    t.step();  // the first physics step lands the pivot on its starting quarter
  }
  // The pivot has no parent, so its local yaw is also its world yaw. Turns that cross zero are
  // expected back within 0 to 360, so 10 degrees left of 0 reads 350.
  float yaw() { return t.object("Yaw").transform().localEulerAngles().y; }
  // The fallback of -1 is no quarter, so a rig that never published cannot be mistaken for one
  // that published 0.
  int camAngle() { return t.world.prefs().readInt(prefkey::CamAngle, -1); }
  newCamRotator& rotator() { return t.component<newCamRotator>("Yaw"); }
  Button& button(const char* name) { return t.component<Button>(name); }
  /// Q or E pressed and released within one frame.
  void tap(Key key) {
    // Both events are queued before the one step, so the press and the release fall in the same
    // frame. That frame counts towards the turn, which callers have to include when they count
    // steps.
    InputSystem& input = *InputSystem::of(t.world);
    input.queue(keyEvent(InputEventType::KeyDown, key));
    input.queue(keyEvent(InputEventType::KeyUp, key));
    t.step();
  }

  // The world must be declared before the setup, because members are built in this order and
  // GameSetup receives t.world in its constructor.
  test::TestWorld t;
  GameSetup setup;
};

// One press and its result: `direction` is the sign of the ten-degree steps, and `landsOn` is
// already wrapped, so 270 turned right lands on 0 and not on 360.
struct TurnCase {
  float startYaw;
  const char* button;
  float direction;
  int landsOn;
  friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.button << " from " << c.startYaw; }
};

// The turn is counted in physics steps, so it must look the same whether a frame runs half a
// step, one or two.
class QuarterTurn : public CameraRig, public ::testing::WithParamInterface<std::tuple<TurnCase, float>> {};

TEST_P(QuarterTurn, TakesNineStepsAndPublishesTheNewQuarterInTheTenth) {
  const auto [c, dt] = GetParam();
  load(c.startYaw);
  ASSERT_EQ(camAngle(), static_cast<int>(c.startYaw));

  std::vector<float> yaws;  // after each physics step since the press
  std::vector<int> quarters;
  // The probe samples once per physics step. Sampling after each frame would miss steps when a
  // frame runs two of them and repeat values when a frame runs none.
  test::StepProbe& probe = test::StepProbe::add(t.world);
  // The lambda holds references to the two local vectors, so the world must not be stepped again
  // once this test body has ended.
  probe.sample = [&] {
    yaws.push_back(yaw());
    quarters.push_back(rotator().ang);
  };
  button(c.button).press();
  // The loop counts samples and not frames, since the number of frames depends on dt. At two steps
  // per frame it takes eight frames and ends with 16 samples. Fifteen steps cover the nine that
  // turn, the one that publishes, and a few more in which an overrun would show.
  while (yaws.size() < 15) {
    t.step(1, dt);
    // The preference is read between frames, so the limit is the number of steps run so far. At
    // two steps per frame it still holds the old quarter after 8 samples and the new one after 10.
    const int published = yaws.size() >= 10 ? c.landsOn : static_cast<int>(c.startYaw);
    ASSERT_EQ(camAngle(), published) << "after " << yaws.size() << " steps: the ball keeps the old axes until then";
  }
  for (std::size_t i = 0; i < yaws.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    // The step is capped at nine because the pivot must then stand still. Adding 360 keeps the
    // argument of fmod from going negative: 0 turned left gives -10 + 360 = 350 after one step and
    // 270 after nine. 270 turned right gives 270 + 90 + 360 = 720, which wraps to 0.
    const float expected = std::fmod(c.startYaw + c.direction * 10.0f * static_cast<float>(std::min(step, 9)) + 360.0f,
                                     360.0f);
    EXPECT_NEAR(yaws[i], expected, 1e-3f) << "step " << step << ", the turn stops on its quarter";
    EXPECT_EQ(quarters[i], step >= 10 ? c.landsOn : static_cast<int>(c.startYaw)) << "step " << step;
  }
}

// Two of the cases cross zero, one in each direction, where a missing wrap would show as 360 or
// -90. Each case runs with each frame time.
INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurn,
                         ::testing::Combine(::testing::Values(TurnCase{0, "Right", +1, 90}, TurnCase{270, "Right", +1, 0},
                                                              TurnCase{0, "Left", -1, 270}, TurnCase{90, "Left", -1, 0},
                                                              TurnCase{180, "Right", +1, 270}),
                                            ::testing::ValuesIn(test::kFrameDeltas)));

// Two key presses and the quarter that must result. `framesBetween` counts the frames after the
// first tap's own frame, so 0 puts the second press in the very next frame.
struct TwoTurnCase {
  const char* name;
  bool buttons;
  float startYaw;
  float oddYaw;  // a respawn turned the pivot here before the first press; < 0: none
  Key first, second;
  int framesBetween;
  int landsOn;
  friend void PrintTo(const TwoTurnCase& c, std::ostream* os) { *os << c.name; }
};

class TwoTurns : public CameraRig, public ::testing::WithParamInterface<TwoTurnCase> {};

TEST_P(TwoTurns, NeverRunAtOnce) {
  const TwoTurnCase c = GetParam();
  load(c.startYaw, c.buttons);
  // The odd yaw is set after load() has landed the pivot on startYaw. The rig therefore still
  // holds startYaw as its quarter while the pivot itself stands elsewhere.
  if (c.oddYaw >= 0.0f) t.object("Yaw").transform().setLocalEulerAngles({0, c.oddYaw, 0});
  tap(c.first);
  t.step(c.framesBetween);
  tap(c.second);
  // One second outlasts the longest turn here and its lock, so a second turn that had been started
  // or stored up would be visible in the checks below.
  t.run(1.0f);
  EXPECT_FALSE(rotator().turning());
  EXPECT_EQ(rotator().ang, c.landsOn);
  EXPECT_NEAR(yaw(), static_cast<float>(c.landsOn), 1e-3f);
  EXPECT_EQ(camAngle(), c.landsOn);

  tap(Key::E);  // long after the locks: the pivot still turns
  t.run(0.5f);
  EXPECT_EQ(camAngle(), (c.landsOn + 90) % 360);
}

// The lock lasts 15 steps of 0.02 s. In the third case Q comes in the 13th frame, after the turn
// has ended but before the lock has. In the last case Q comes in the 18th frame, past the lock,
// but going from 45 to 270 in steps of ten takes 23, so the running turn itself must refuse it.
INSTANTIATE_TEST_SUITE_P(
    Presses, TwoTurns,
    ::testing::Values(TwoTurnCase{"EInTheFrameAfterQ", false, 0, -1, Key::Q, Key::E, 0, 270},
                      TwoTurnCase{"EHalfwayThroughQ", false, 0, -1, Key::Q, Key::E, 4, 270},
                      TwoTurnCase{"QJustAfterELandsButWithinItsLock", false, 0, -1, Key::E, Key::Q, 11, 90},
                      // From an odd yaw the turn outlasts the 0.3 s locks.
                      TwoTurnCase{"QAfterTheLockOfALongTurn", true, 180, 45, Key::E, Key::Q, 16, 270}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRig, EachButtonLocksBothForThreeTenthsOfASecond) {
  load(0);
  button("Left").press();
  button("Right").press();  // within the lock of the left press: no turn, only its own lock
  EXPECT_FALSE(button("Left").interactable);
  EXPECT_FALSE(button("Right").interactable);
  // Twelve steps are enough for the nine-step turn and the step that publishes it, but at 0.24 s
  // they are still short of the lock's end.
  t.step(12);
  EXPECT_EQ(rotator().ang, 270);
  EXPECT_NEAR(yaw(), 270.0f, 1e-3f);
  EXPECT_FALSE(button("Right").interactable) << "0.24 s after the press";
  // This makes 17 steps, or 0.34 s, since the presses, just past the 0.3 s lock.
  t.step(5);
  EXPECT_TRUE(button("Left").interactable);
  EXPECT_TRUE(button("Right").interactable);
}

TEST_F(CameraRig, APressWhilePausedOnlyLocksUntilTheGameRunsAgain) {
  load(90);
  t.world.time().setTimeScale(0.0f);
  button("Right").press();
  // Thirty frames are about twice the length of the lock, so a lock measured in real time would
  // have ended by now.
  t.step(30);
  EXPECT_FALSE(button("Right").interactable) << "the release waits in game time";
  t.world.time().setTimeScale(1.0f);
  // Sixteen steps are 0.32 s of game time, enough to release the lock. The quarter checked below
  // is still 90, so the press made during the pause was dropped and not kept for later.
  t.step(16);
  EXPECT_TRUE(button("Right").interactable);
  EXPECT_EQ(rotator().ang, 90);
  EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
}

TEST_F(CameraRig, KeysQAndETurnOnRelease) {
  load(0);
  InputSystem& input = *InputSystem::of(t.world);
  input.queue(keyEvent(InputEventType::KeyDown, Key::E));
  t.step();
  EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "holding the key does not turn yet";
  input.queue(keyEvent(InputEventType::KeyUp, Key::E));
  // The first of these frames handles the release. Ten steps suffice for turning and publishing,
  // and the eleventh is a spare.
  t.step(11);
  EXPECT_EQ(camAngle(), 90);
  t.step(10);  // past the lock
  tap(Key::Q);
  t.step(10);
  EXPECT_EQ(camAngle(), 0);
}

TEST_F(CameraRig, RespawnYawSetsTheQuarterOnlyWhenItIsOne) {
  load(90);
  Transform& pivot = t.object("Yaw").transform();

  pivot.setLocalEulerAngles({0, 180, 0});  // as the respawn turns it to "AngleToSpawn"
  // No press is involved: one step is enough for the rig to notice that the pivot stands on
  // another quarter, take it over and publish it.
  t.step();
  EXPECT_EQ(rotator().ang, 180);
  EXPECT_EQ(camAngle(), 180);

  pivot.setLocalEulerAngles({0, 45, 0});
  // The store gets the odd value too, so the check shows the rig restoring its own quarter there
  // and not merely leaving the key alone.
  t.world.prefs().writeInt(prefkey::CamAngle, 45);
  t.step(3);
  EXPECT_EQ(rotator().ang, 180) << "an odd yaw leaves the controls where they were";
  EXPECT_EQ(camAngle(), 180) << "a stray 45 in the store is replaced by the rig's quarter";

  // A turn from an odd yaw still lands on its quarter: 55, 65, ... 265, then 270.
  button("Right").press();
  // From 45 it takes 22 steps of ten degrees to reach 265 and a shorter one to reach 270. The 24th
  // step then sets the quarter.
  t.step(24);
  EXPECT_EQ(rotator().ang, 270);
  EXPECT_NEAR(yaw(), 270.0f, 1e-3f);
  t.step(5);
  EXPECT_NEAR(yaw(), 270.0f, 1e-3f);
}

TEST_F(CameraRig, PitchClimbsOneDegreePerFrameAndRestsJustShortOfTheZoneAngle) {
  load(0);
  Transform& pitch = t.object("Pitch").transform();
  // The start value comes with the loaded rig. The tilt zone test below loads no rig and finds
  // this key missing.
  EXPECT_FLOAT_EQ(t.world.prefs().readFloat(prefkey::PointToAngle), 1.0f);
  t.step(5);
  EXPECT_NEAR(pitch.localEulerAngles().x, 0.0f, 1e-3f) << "0 is within a degree of the start value 1";

  t.world.prefs().writeFloat(prefkey::PointToAngle, 30.0f);  // as a tilt zone does
  // The climb ends at 29 and not 30, because the pitch rests once it is within one degree of the
  // angle asked for.
  for (int frame = 1; frame <= 29; ++frame) {
    t.step();
    ASSERT_NEAR(pitch.localEulerAngles().x, static_cast<float>(frame), 1e-3f) << "frame " << frame;
  }
  t.step(10);
  EXPECT_NEAR(pitch.localEulerAngles().x, 29.0f, 1e-3f);
  EXPECT_FLOAT_EQ(t.component<autoRotateX>("Pitch").lookAtAngleX, 29.0f);

  t.world.prefs().writeFloat(prefkey::PointToAngle, 20.0f);
  // Eight frames take the pitch from 29 down to 21, where the distance to 20 is again one degree.
  // The rest position thus depends on the side from which the pitch arrives.
  t.step(8);
  EXPECT_NEAR(pitch.localEulerAngles().x, 21.0f, 1e-3f) << "coming down it stops a degree above";
  EXPECT_NEAR(t.object("Pitch").transform().eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(CameraRig, TiltZonesSetThePitchFromTheFirstStepTheBallIsInside) {
  // The zones reach two units from their centres, so the ball at z = -10 starts outside while the
  // crate starts in the middle of the second zone. Gravity is off to keep both where they are put.
  t.load(R"({"objects": [
    {"name": "Ball", "tag": "Ball", "position": [0, 0.5, -10], "components": [
      {"type": "SphereCollider"}, {"type": "RigidBody", "fields": {"useGravity": false}}]},
    {"name": "Crate", "position": [20, 0.5, 0], "components": [
      {"type": "BoxCollider"}, {"type": "RigidBody", "fields": {"useGravity": false}}]},
    {"name": "Zone", "position": [0, 0.5, 0], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 4, 4]}},
      {"type": "AutoRotateValuePutter", "fields": {"angle": 30}}]},
    {"name": "Other", "position": [20, 0.5, 0], "components": [
      {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 4, 4]}},
      {"type": "AutoRotateValuePutter", "fields": {"angle": 12}}]}
  ]})");
  PreferenceStore& prefs = t.world.prefs();
  t.step(3);
  EXPECT_FALSE(prefs.contains(prefkey::PointToAngle)) << "a crate in a zone asks for nothing";

  t.object("Ball").transform().setPosition({0, 0.5f, 0});  // in from outside
  t.step();
  EXPECT_FLOAT_EQ(prefs.readFloat(prefkey::PointToAngle), 30.0f) << "the step that reports the entry";
  // The zone's value is overwritten while the ball stays inside, so reading 30 again proves a new
  // write and not a leftover.
  prefs.writeFloat(prefkey::PointToAngle, 1.0f);
  t.step();
  EXPECT_FLOAT_EQ(prefs.readFloat(prefkey::PointToAngle), 30.0f) << "written again every step inside";

  t.object("Ball").transform().setPosition({0, 0.5f, 40});
  t.step(5);
  EXPECT_FLOAT_EQ(prefs.readFloat(prefkey::PointToAngle), 30.0f) << "the value outlasts the visit";
}

TEST_F(CameraRig, FollowersStayAboveTheirFloors) {
  // The ball starts at y = -5, below the floors, so each follower shows where it stops. The
  // positions and the ball's yaw of 90 are chosen so that a coordinate or a rotation that was not
  // copied would be noticed.
  t.load(R"({"objects": [
    {"id": "ball", "name": "Ball", "tag": "Ball", "position": [3, -5, 7], "rotation": [0, 90, 0]},
    {"name": "Yaw", "components": [{"type": "newCamRotator", "fields": {"ball": {"ref": "ball"}}}]},
    {"name": "Follower", "components": [{"type": "BallFollower", "fields": {"ball": {"ref": "ball"}}}]},
    {"name": "Just", "components": [{"type": "justFollow", "fields": {"target": {"ref": "ball"}}}]},
    {"name": "Flat", "position": [0, 9, 0],
     "components": [{"type": "justFollow", "fields": {"target": {"ref": "ball"}, "followY": false}}]},
    {"name": "Sub", "components": [{"type": "SubFollower", "fields": {"ballF": {"ref": "ball"}}}]},
    {"name": "Looker", "position": [3, -5, 0],
     "components": [{"type": "lookAtObject", "fields": {"objectToLook": {"ref": "ball"}}}]}
  ]})");
  t.step();
  auto at = [&](const char* name) { return t.object(name).transform().position(); };
  EXPECT_FLOAT_EQ(at("Yaw").y, -1.3f);
  EXPECT_FLOAT_EQ(at("Follower").y, 0.0f);
  EXPECT_FLOAT_EQ(at("Just").y, 0.0f);
  EXPECT_FLOAT_EQ(at("Sub").y, -5.0f) << "the sub-follower copies the position as it is";
  EXPECT_FLOAT_EQ(at("Yaw").x, 3.0f);
  EXPECT_FLOAT_EQ(at("Follower").z, 7.0f);
  EXPECT_NEAR(t.object("Sub").transform().eulerAngles().y, 90.0f, 1e-3f);

  // Now the ball is above the floors, so the followers must take its height unchanged.
  t.object("Ball").transform().setPosition({1, 4, 2});
  t.step();
  EXPECT_EQ(at("Yaw"), glm::vec3(1, 4, 2));
  EXPECT_EQ(at("Just"), glm::vec3(1, 4, 2));
  // With followY off the height becomes 0: neither the ball's 4 nor the 9 the object started with.
  EXPECT_EQ(at("Flat"), glm::vec3(1, 0, 2));
  const glm::vec3 toBall = glm::normalize(glm::vec3(1, 4, 2) - at("Looker"));
  // The dot product of two unit vectors is 1 just when they point the same way, so this checks the
  // aim without comparing angles.
  EXPECT_NEAR(glm::dot(t.object("Looker").transform().forward(), toBall), 1.0f, 1e-4f);
}

TEST_F(CameraRig, OrbitCameraGlidesAlongTheSphereAroundItsTarget) {
  // The camera starts ten units from the target along x, already on the sphere of radius
  // CurrentDist, so the distance must hold from the first frame on.
  t.load(R"({"objects": [
    {"id": "target", "name": "Target", "position": [1, 2, 3]},
    {"name": "Cam", "position": [11, 2, 3], "components": [{"type": "SphericalCam", "fields": {
      "Target": {"ref": "target"}, "CurrentDist": 10, "AngleH": 90, "AngleV": 45,
      "TranslateSpeed": 5, "MinDist": 2, "MaxDist": 20}}]}
  ]})");
  auto& cam = t.component<SphericalCam>("Cam");
  const glm::vec3 target(1, 2, 3);
  EXPECT_NEAR(glm::length(cam.goal() - target), 10.0f, 1e-4f);
  for (int frame = 0; frame < 40; ++frame) {
    t.step();
    const Transform& tr = t.object("Cam").transform();
    // The distance is checked in each frame of the glide. A straight move towards the goal would
    // cut through the sphere and bring the camera closer on the way, even if it ended in the right
    // place.
    ASSERT_NEAR(glm::length(tr.position() - target), 10.0f, 1e-3f) << "frame " << frame;
    ASSERT_NEAR(glm::dot(tr.forward(), glm::normalize(target - tr.position())), 1.0f, 1e-4f);
  }
  EXPECT_LT(glm::length(t.object("Cam").transform().position() - cam.goal()), 0.5f);
}

}  // namespace
}  // namespace zq
