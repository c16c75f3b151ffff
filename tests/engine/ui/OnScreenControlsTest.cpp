/*
 * Plays scripted touches on an on-screen stick, look pad and button, and reads the result from the
 * world's touch control layer as keys and mouse axes. Each step of the world handles the events of
 * one frame, so the checks follow the script frame by frame. Keys stay held while the finger does,
 * but axis deltas last only one frame.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchControls.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "tests/engine/ui/UiFixture.h"

namespace zq {
namespace {

using test::UiTest;

// A stick of 200 x 200 pixels centred on (200, 200) with a 100-pixel reach, a look pad on the
// right and a jump button.
class OnScreenControls : public UiTest {
 protected:
  // A fatal failure in SetUp keeps the test body from running on a canvas that did not load.
  void SetUp() override {
    ASSERT_TRUE(loadCanvas(R"({"name": "Stick", "components": [)" + rect(100, 100, 200, 200) + R"(, {"type": "Image"},
          {"type": "OnScreenStick", "fields": {"radius": 100, "deadZone": 0.3}}]},
        {"name": "Pad", "components": [)" + rect(700, 0, 580, 720) + R"(, {"type": "Image"},
          {"type": "OnScreenLookPad", "fields": {"sensitivity": 0.5}}]},
        {"name": "Jump", "components": [)" + rect(400, 100, 100, 100) + R"(, {"type": "Image"},
          {"type": "OnScreenButton", "fields": {"key": "Space"}}]})"));
  }
  TouchControls& layer() { return TouchControls::of(t.world); }
};

TEST_F(OnScreenControls, TheStickHoldsTheKeysOfTheDirectionsPushedPastTheDeadZone) {
  struct Step {
    glm::vec2 finger;
    bool w, s, a, d;
  };
  // Offsets are divided by the 100-pixel reach. (210, 210) gives a length of 0.14, under the 0.3
  // dead zone; (290, 290) gives 0.9 on both axes, so W and D are held together.
  const Step steps[] = {
      {{210, 210}, false, false, false, false},  // inside the dead zone
      {{200, 260}, true, false, false, false},   // up, half way
      {{290, 290}, true, false, false, true},    // up and right: a diagonal holds both
      {{100, 200}, false, false, true, false},   // full left
      {{200, 20}, false, true, false, false},    // beyond the rim still counts as full down
  };
  script.at(1, InputEvent::touchDown(0, steps[0].finger));
  for (int i = 1; i < 5; ++i) script.at(static_cast<std::uint64_t>(i + 1), InputEvent::touchMove(0, steps[i].finger));
  script.at(6, InputEvent::touchUp(0, steps[4].finger));
  for (int i = 0; i < 5; ++i) {
    t.step();
    EXPECT_EQ(layer().key(Key::W), steps[i].w) << "step " << i;
    EXPECT_EQ(layer().key(Key::S), steps[i].s) << "step " << i;
    EXPECT_EQ(layer().key(Key::A), steps[i].a) << "step " << i;
    EXPECT_EQ(layer().key(Key::D), steps[i].d) << "step " << i;
  }
  const OnScreenStick& stick = t.component<OnScreenStick>("Stick");
  // The last position is 180 pixels below the centre, 1.8 times the reach, and is limited to
  // length 1.
  EXPECT_NEAR(glm::length(stick.deflection()), 1.0f, 1e-5f);
  t.step();
  EXPECT_FALSE(layer().anyKey()) << "lifting the finger lets every key go";
  EXPECT_TRUE(layer().keyUp(Key::S));
}

TEST_F(OnScreenControls, TheLookPadTurnsTheMouseDeltaAndButtonsHoldTheirKeys) {
  script.at(1, InputEvent::touchDown(1, {900, 300}));
  script.at(2, InputEvent::touchMove(1, {940, 290}));
  script.at(2, InputEvent::touchDown(2, {450, 150}));
  t.step();
  // The first touch only sets the point from which movement is measured.
  EXPECT_FLOAT_EQ(layer().rawAxis("Mouse X"), 0.0f);
  t.step();
  // The finger moved by (40, -10) pixels, and a sensitivity of 0.5 makes that (20, -5).
  EXPECT_FLOAT_EQ(layer().rawAxis("Mouse X"), 20.0f);
  EXPECT_FLOAT_EQ(layer().rawAxis("Mouse Y"), -5.0f);
  EXPECT_TRUE(layer().key(Key::Space));
  EXPECT_TRUE(layer().keyDown(Key::Space));
  t.step();
  EXPECT_FLOAT_EQ(layer().rawAxis("Mouse X"), 0.0f) << "a still finger does not turn";
  EXPECT_TRUE(t.component<OnScreenButton>("Jump").held());
  // Switching the button off lets its key go.
  t.object("Jump").setActive(false);
  // No step comes between switching off and this check, so the key has to be released at once,
  // although its finger is still down.
  EXPECT_FALSE(layer().key(Key::Space));
}

}  // namespace
}  // namespace zq
