// The preview camera's smoothed look: the sums and the easing of the raw axes, the pitch about
// the start orientation's right axis and the yaw on the body, each clamp, and the "move" pad
// that has to be held for any of it.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameSetup.h"
#include "game/shooter/selection/SimpleSmoothMouseLook.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

using Strikeframe::SimpleSmoothMouseLook;

// A raw axis is scaled by sensitivity times smoothing, eased, and added to the running sum in
// mouseAbsolute(), whose x turns the body and y pitches the camera. Most tests call look()
// directly, which needs neither input nor the pad. The last one scripts mouse events and steps the
// world, so that the pad decides whether the axes count.
class SmoothLook : public ::testing::Test {
 protected:
  // The input system gets a plain pointer, so the script stays owned by the fixture and tests can
  // add events to it at any time.
  SmoothLook() : setup(t.world) { InputSystem::of(t.world)->setSource(&script); }

  SimpleSmoothMouseLook& load(const std::string& fields) {
    // The given fields are spliced in after a comma, so they must be at least one JSON member,
    // without braces.
    t.load(R"({"objects": [{"id": "body", "name": "Body", "children": [{"name": "Camera",
        "components": [{"type": "SimpleSmoothMouseLook", "fields": {"characterBody": {"ref": "body"}, )" +
           fields + "}}]}]}]}");
    t.step();
    return t.component<SimpleSmoothMouseLook>("Body/Camera");
  }
  static float degreesBetween(const glm::quat& a, const glm::quat& b) {
    // The angle has no sign. To check a direction, compare with the expected rotation and look for
    // 0; comparing with the identity gives only the size of the turn.
    return glm::degrees(glm::angle(glm::inverse(a) * b));
  }
  glm::quat body() { return t.object("Body").transform().localRotation(); }
  glm::quat camera() { return t.object("Body/Camera").transform().localRotation(); }

  test::TestWorld t;
  GameSetup setup;
  ScriptedInput script;
};

TEST_F(SmoothLook, TheAxesAddUpToATurnEasedOverTheSmoothingPasses) {
  SimpleSmoothMouseLook& look = load(R"("sensitivity": [2, 2], "smoothing": [3, 3])");
  look.look({1, 0});
  EXPECT_FLOAT_EQ(look.mouseAbsolute().x, 2.0f) << "a third of 1 x 2 x 3";
  look.look({1, 0});
  // The scaled input is 6 both times. The eased value goes from 0 to 2, then a third of the way
  // from 2 to 6, which is 2 + 4/3, and each value is added to the sum.
  EXPECT_FLOAT_EQ(look.mouseAbsolute().x, 2.0f + 2.0f + 4.0f / 3.0f);
  EXPECT_NEAR(degreesBetween(glm::quat(1, 0, 0, 0), body()), look.mouseAbsolute().x, 1e-3f) << "the yaw turns the body";
  EXPECT_NEAR(degreesBetween(glm::quat(1, 0, 0, 0), camera()), 0.0f, 1e-3f) << "no pitch yet";
}

TEST_F(SmoothLook, ThePitchTurnsTheCameraAndItsClampActsFromTheNextPass) {
  SimpleSmoothMouseLook& look = load(R"("sensitivity": [1, 1], "smoothing": [1, 1])");
  look.look({0, 5});
  EXPECT_NEAR(degreesBetween(glm::angleAxis(glm::radians(-5.0f), glm::vec3(1, 0, 0)), camera()), 0.0f, 1e-3f);
  look.look({0, 100});
  EXPECT_NEAR(degreesBetween(glm::angleAxis(glm::radians(-105.0f), glm::vec3(1, 0, 0)), camera()), 0.0f, 1e-3f)
      << "this pass turns by the sum before the clamp";
  EXPECT_FLOAT_EQ(look.mouseAbsolute().y, 60.0f);
  // An empty look adds nothing at smoothing 1, so the camera now turns by the clamped sum alone.
  look.look({0, 0});
  EXPECT_NEAR(degreesBetween(glm::angleAxis(glm::radians(-60.0f), glm::vec3(1, 0, 0)), camera()), 0.0f, 1e-3f);

  look.look({500, 0});
  EXPECT_FLOAT_EQ(look.mouseAbsolute().x, 500.0f) << "a yaw clamp of 360 is no clamp";
}

TEST_F(SmoothLook, TheYawClampHoldsWhenItsRangeIsUnderAFullTurn) {
  SimpleSmoothMouseLook& look = load(R"("clampInDegrees": [180, 180], "sensitivity": [1, 1], "smoothing": [1, 1])");
  look.look({200, 0});
  EXPECT_FLOAT_EQ(look.mouseAbsolute().x, 90.0f);
  // The clamp is a full span, so 180 allows 90 each way. From 90, this gives -210, which is cut to
  // -90.
  look.look({-300, 0});
  EXPECT_FLOAT_EQ(look.mouseAbsolute().x, -90.0f);
}

TEST_F(SmoothLook, ItLooksOnlyWhileTheMovePadIsHeld) {
  SimpleSmoothMouseLook& look = load(R"("sensitivity": [1, 1], "smoothing": [1, 1])");
  t.world.service<InputState>()->setScreenSize(1280, 720);
  const auto frame = [&] { return t.world.time().frameCount() + 1; };
  script.at(frame(), InputEvent::mouseMove({100, 600}));  // off the pad (top-left of the screen)
  script.at(frame(), InputEvent::mouseButtonDown(0));
  // The movement comes a frame after the press, so the button is already down when it arrives.
  script.at(frame() + 1, InputEvent::mouseDelta({30, 0}));
  t.step(3);
  EXPECT_EQ(look.mouseAbsolute().x, 0.0f);
  script.at(frame(), InputEvent::mouseButtonUp(0));
  script.at(frame() + 1, InputEvent::mouseMove({900, 100}));  // on the pad
  script.at(frame() + 2, InputEvent::mouseButtonDown(0));
  script.at(frame() + 3, InputEvent::mouseDelta({30, 0}));
  t.step(5);
  EXPECT_GT(look.mouseAbsolute().x, 0.0f);
}

}  // namespace
}  // namespace zq
