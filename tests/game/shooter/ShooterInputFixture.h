// A world with the game set up, a script as its input, and two small input configurations
// (keyboard and mouse, and a gamepad one under every operating system's name) holding the
// controls the shooter tests read.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameSetup.h"
#include "tests/support/TestWorld.h"

namespace zq::test {

inline constexpr const char* kTestKeyboard = R"({"axes": [
  {"name": "Horizontal", "type": "DigitalAxis", "positive": "D", "negative": "A", "sensitivity": 1000, "gravity": 1000, "snap": true},
  {"name": "Vertical", "type": "DigitalAxis", "positive": "W", "negative": "S", "sensitivity": 1000, "gravity": 1000, "snap": true},
  {"name": "Mouse X", "type": "MouseAxis", "axis": "Mouse X", "sensitivity": 1},
  {"name": "Mouse Y", "type": "MouseAxis", "axis": "Mouse Y", "sensitivity": 1},
  {"name": "Fire", "type": "Button", "positive": "Mouse0"},
  {"name": "Jump", "type": "Button", "positive": "Space"},
  {"name": "Run", "type": "Button", "positive": "LeftShift"},
  {"name": "Sight", "type": "Button", "positive": "Mouse1"},
  {"name": "Crouch", "type": "Button", "positive": "C"},
  {"name": "TiltLeft", "type": "Button", "positive": "Q"},
  {"name": "TiltRight", "type": "Button", "positive": "E"}]})";

inline constexpr const char* kTestGamepad = R"({"axes": [
  {"name": "Horizontal", "type": "AnalogAxis", "axis": "LeftX", "deadZone": 0.1},
  {"name": "Vertical", "type": "AnalogAxis", "axis": "LeftY", "deadZone": 0.1},
  {"name": "Mouse X", "type": "AnalogAxis", "axis": "RightX"},
  {"name": "Mouse Y", "type": "AnalogAxis", "axis": "RightY"},
  {"name": "Fire", "type": "AnalogButton", "axis": "RightTrigger"},
  {"name": "Jump", "type": "Button", "positive": "JoystickButton0"},
  {"name": "Run", "type": "Button", "positive": "JoystickButton8"},
  {"name": "Sight", "type": "AnalogButton", "axis": "LeftTrigger"},
  {"name": "Crouch", "type": "Button", "positive": "JoystickButton1"},
  {"name": "TiltLeft", "type": "Button", "positive": "JoystickButton4"},
  {"name": "TiltRight", "type": "Button", "positive": "JoystickButton5"},
  {"name": "LeftTrigger", "type": "AnalogAxis", "axis": "LeftTrigger"},
  {"name": "RightTrigger", "type": "AnalogAxis", "axis": "RightTrigger"},
  {"name": "DPADHorizontal", "type": "AnalogAxis", "axis": "DPadX"},
  {"name": "DPADVertical", "type": "AnalogAxis", "axis": "DPadY"}]})";

class ShooterInputTest : public ::testing::Test {
 protected:
  ShooterInputTest() : setup(t.world) {
    InputSystem::of(t.world)->setSource(&script);
    for (const char* name : {"Windows_Gamepad", "OSX_Gamepad", "Linux_Gamepad"}) {
      InputManager::AddConfigurationText(t.world, name, kTestGamepad);
    }
    InputManager::AddConfigurationText(t.world, "KeyboardAndMouse", kTestKeyboard);
  }

  /// The input objects of a shooter scene (manager, controller, adapter with `adapterFields`).
  static std::string inputObjects(const std::string& adapterFields = "{}") {
    return R"({"name": "Input", "components": [
        {"type": "InputManager", "fields": {"inputConfigurations":
           ["KeyboardAndMouse", "Windows_Gamepad", "OSX_Gamepad", "Linux_Gamepad"]}},
        {"type": "StandaloneController"},
        {"type": "InputAdapter", "fields": )" +
           adapterFields + "}]}";
  }
  /// Loads a scene of the input objects and `more` (a JSON list body, may be empty).
  bool loadInput(const std::string& adapterFields = "{}", const std::string& more = "") {
    return t.load(R"({"objects": [)" + inputObjects(adapterFields) + (more.empty() ? "" : "," + more) + "]}");
  }
  /// Queues `e` for the next frame and runs it.
  void frameWith(const InputEvent& e, float dt = 0.02f) {
    script.at(t.world.time().frameCount() + 1, e);
    t.step(1, dt);
  }
  void frame(float dt = 0.02f) { t.step(1, dt); }

  ScriptedInput script;
  TestWorld t;
  GameSetup setup;
};

}  // namespace zq::test
