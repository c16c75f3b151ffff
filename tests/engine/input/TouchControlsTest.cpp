/*
 * Checks that holds and look movement from on-screen controls merge with keyboard and mouse input,
 * and that the operating system setting belongs to one world. The touch tests build a world fed by
 * a scripted input source, then alternate layer calls with frames, because key edges and look
 * deltas last for a single frame. Script frames count from 1, so an event has to be scheduled
 * before the step that reaches its number.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OperatingSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchControls.h"

namespace zq {
namespace {

struct LayerWorld {
  // Declaration order matters: the world's input system is given a pointer to script, so script
  // must outlive world, and layer is looked up in world, so world must be built first.
  ScriptedInput script;
  World world;
  TouchControls& layer = TouchControls::of(world);
  LayerWorld() { InputSystem::of(world)->setSource(&script); }
  void step() { world.frame(0.02f); }
};

TEST(TouchControls, OnScreenHoldsMergeWithTheKeyboardAndAreCounted) {
  LayerWorld w;
  w.step();
  w.layer.pressKey(Key::W);
  w.layer.pressKey(Key::W);  // a second control on the same key
  EXPECT_TRUE(w.layer.key(Key::W));
  EXPECT_TRUE(w.layer.keyDown(Key::W));
  EXPECT_TRUE(w.layer.anyKey());
  w.step();
  EXPECT_TRUE(w.layer.key(Key::W));
  EXPECT_FALSE(w.layer.keyDown(Key::W)) << "pressed only on the frame it went down";
  w.layer.releaseKey(Key::W);
  EXPECT_TRUE(w.layer.key(Key::W)) << "the other control still holds it";
  EXPECT_FALSE(w.layer.keyUp(Key::W));
  w.layer.releaseKey(Key::W);
  w.layer.releaseKey(Key::W);  // one release too many is ignored
  EXPECT_FALSE(w.layer.key(Key::W));
  EXPECT_TRUE(w.layer.keyUp(Key::W));
  EXPECT_FALSE(w.layer.anyKey());
  EXPECT_EQ(w.layer.holds(Key::W), 0);

  // The keyboard and the screen together: held until both let go.
  w.script.at(3, InputEvent::keyDown(Key::Space));
  w.step();
  w.layer.pressKey(Key::Space);
  // Frame 4 lifts the keyboard key while the screen hold taken during frame 3 remains, so the
  // merged key still reads as held.
  w.script.at(4, InputEvent::keyUp(Key::Space));
  w.step();
  EXPECT_TRUE(w.layer.key(Key::Space));
  // Mouse buttons held on screen read as mouse buttons.
  w.layer.pressKey(Key::Mouse0);
  EXPECT_TRUE(w.layer.mouseButton(0));
  EXPECT_TRUE(w.layer.mouseButtonDown(0));
  EXPECT_FALSE(w.layer.mouseButton(1));
}

TEST(TouchControls, TheLookPadAddsToTheMouseDeltaOfItsFrame) {
  LayerWorld w;
  w.script.at(1, InputEvent::mouseDelta({3, 1}));
  w.step();
  w.layer.addLookDelta({10, -4});
  w.layer.addLookDelta({2, 0});
  // The script's 3 plus 10 and 2 from the pad gives 15; vertically, 1 - 4 + 0 gives -3.
  EXPECT_FLOAT_EQ(w.layer.rawAxis("Mouse X"), 15.0f);
  EXPECT_FLOAT_EQ(w.layer.rawAxis("Mouse Y"), -3.0f);
  EXPECT_FLOAT_EQ(w.layer.rawAxis("LeftX"), 0.0f);
  w.step();
  EXPECT_FLOAT_EQ(w.layer.rawAxis("Mouse X"), 0.0f) << "a delta belongs to one frame";
  w.layer.addLookDelta({5, 5});
  w.layer.clearLookDelta();
  EXPECT_FLOAT_EQ(w.layer.rawAxis("Mouse X"), 0.0f);
}

TEST(TouchControls, CursorLockAndVisibilityReachTheInputState) {
  LayerWorld w;
  const InputState& state = *w.world.service<InputState>();
  w.layer.setCursorLocked(true);
  w.layer.setCursorVisible(false);
  EXPECT_EQ(state.cursorLockMode(), CursorLockMode::Locked);
  EXPECT_FALSE(state.cursorVisible());
  w.layer.setCursorLocked(false);
  EXPECT_EQ(state.cursorLockMode(), CursorLockMode::None);
}

TEST(OperatingSystem, IsTheBuildsUntilATestSetsIt) {
  World world;
  EXPECT_EQ(operatingSystem(world), builtOperatingSystem());
  setOperatingSystem(world, OperatingSystem::Android);
  EXPECT_EQ(operatingSystem(world), OperatingSystem::Android);
  World other;
  EXPECT_EQ(operatingSystem(other), builtOperatingSystem()) << "each world has its own";
}

}  // namespace
}  // namespace zq
