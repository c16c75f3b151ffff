// The input adapter: which configuration player One uses, device switching, the joystick
// watch, and the triggers and DPAD read as buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/OperatingSystem.h"
#include "game/shooter/input/InputAdapter.h"
#include "tests/game/shooter/ShooterInputFixture.h"

namespace zq {
namespace {

using Strikeframe::InputAdapter;
using Strikeframe::InputDevice;
using Strikeframe::InputDPADButton;
using Strikeframe::InputTriggerButton;

// Drives the input adapter through scripted device events and reads the result from its static
// queries. A test loads an input scene first, then queues events for a coming frame, runs that
// frame and asks which device, configuration or button state came out. The script, the world and
// its log come from the base fixture and are shared by the helpers here. A switch of device is
// found by a periodic check, so events meant to cause one are run with long frames, while axis
// states are sampled frame by frame.
class Adapter : public test::ShooterInputTest {
 protected:
  /// Plugs a pad in and switches to it with a press of its A button.
  void switchToPad() {
    // The pad has to be connected before its button can count. The frames of 0.1 s are longer than
    // the 1/15 s (about 0.067 s) between device checks, so a check falls due while the button is
    // down.
    frameWith(InputEvent::gamepadConnected(0, "Pad"));
    frameWith(InputEvent::gamepadButtonDown(0, GamepadButton::A), 0.1f);
    frameWith(InputEvent::gamepadButtonUp(0, GamepadButton::A), 0.1f);
    ASSERT_TRUE(InputAdapter::IsUsingJoystick());
  }
  void dpad(float x, float y) {
    // Both axes are stamped with the same coming frame, so they change in one sample: at frame 40
    // both go to 41. Sent on separate frames, a diagonal would never count as pressed at once.
    const std::uint64_t next = t.world.time().frameCount() + 1;
    script.at(next, InputEvent::gamepadAxis(0, GamepadAxis::DPadX, x)).at(next, InputEvent::gamepadAxis(0, GamepadAxis::DPadY, y));
    frame();
  }
  void triggers(float left, float right) {
    // As with the DPAD, one frame number for both sides keeps a left and a right change in the
    // same sample.
    const std::uint64_t next = t.world.time().frameCount() + 1;
    script.at(next, InputEvent::gamepadAxis(0, GamepadAxis::LeftTrigger, left))
        .at(next, InputEvent::gamepadAxis(0, GamepadAxis::RightTrigger, right));
    frame();
  }
  std::string configurationOfPlayerOne() { return InputManager::GetInputConfiguration(PlayerID::One)->name; }
};

TEST_F(Adapter, EachOperatingSystemGetsItsGamepadConfigurationAndAPhoneFallsBackOnce) {
  struct Case {
    OperatingSystem os;
    const char* configuration;
    bool warned;
  };
  const Case cases[] = {{OperatingSystem::Linux, "Linux_Gamepad", false},
                        {OperatingSystem::MacOS, "OSX_Gamepad", false},
                        {OperatingSystem::Windows, "Windows_Gamepad", false},
                        {OperatingSystem::Android, "Windows_Gamepad", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(operatingSystemName(c.os)));
    // Cleared for each system, since the warning is counted per case.
    t.logs.clear();
    // The system is set before loading so that the adapter of the new scene picks its gamepad
    // configuration from it.
    setOperatingSystem(t.world, c.os);
    ASSERT_TRUE(loadInput());
    // Sixty frames show that the warning comes once and is not repeated while the adapter runs.
    // The pad's configuration is already chosen here although player One still uses the keyboard.
    for (int f = 0; f < 60; ++f) frame();
    EXPECT_EQ(InputAdapter::JoystickConfiguration(), c.configuration);
    EXPECT_EQ(configurationOfPlayerOne(), "KeyboardAndMouse");
    EXPECT_EQ(t.logs.count("Unsupported XBOX 360 Controller driver. The default Windows driver configuration has been "
                           "chosen."),
              c.warned ? 1u : 0u);
  }
  // Android was the last case, so the pad now brings in the fallback configuration.
  switchToPad();
  EXPECT_EQ(configurationOfPlayerOne(), "Windows_Gamepad");
}

TEST_F(Adapter, ActivityOnTheOtherDeviceSwitchesBothWays) {
  ASSERT_TRUE(loadInput());
  std::vector<InputDevice> changes;
  SceneObject& listener = t.world.createObject("Listener");
  // The listener object ties the subscription to a lifetime, which the end of the test uses by
  // destroying it.
  InputAdapter::AddInputDeviceChanged(listener, [&](InputDevice d) { changes.push_back(d); });
  frame();
  EXPECT_TRUE(InputAdapter::IsUsingKeyboardAndMouse());
  switchToPad();  // a held joystick button
  EXPECT_EQ(configurationOfPlayerOne(), "Linux_Gamepad");
  EXPECT_TRUE(t.logs.contains("Current Input Device: Joystick"));

  frameWith(InputEvent::keyDown(Key::W), 0.1f);  // a held key that is no joystick button
  EXPECT_TRUE(InputAdapter::IsUsingKeyboardAndMouse());
  frameWith(InputEvent::keyUp(Key::W), 0.1f);

  // No key held: full deflection on the other configuration switches.
  frameWith(InputEvent::gamepadAxis(0, GamepadAxis::LeftX, 1.0f), 0.1f);
  EXPECT_TRUE(InputAdapter::IsUsingJoystick());
  // The stick goes back to zero first; left at full deflection it would still be input on the pad
  // and could switch the device back after the mouse took over.
  frameWith(InputEvent::gamepadAxis(0, GamepadAxis::LeftX, 0.0f), 0.1f);
  frameWith(InputEvent::mouseDelta({5, 0}), 0.1f);  // the mouse moved: "Mouse X" at full input
  EXPECT_TRUE(InputAdapter::IsUsingKeyboardAndMouse());
  // Four switches, four calls. The list begins with the joystick, so starting on the keyboard was
  // not announced to this listener.
  EXPECT_EQ(changes, (std::vector<InputDevice>{InputDevice::Joystick, InputDevice::KeyboardAndMouse,
                                               InputDevice::Joystick, InputDevice::KeyboardAndMouse}));

  // A destroyed subscriber is skipped.
  t.world.destroyImmediate(listener);
  // The device still changes, but the list stays at four entries.
  frameWith(InputEvent::gamepadButtonDown(0, GamepadButton::A), 0.1f);
  EXPECT_TRUE(InputAdapter::IsUsingJoystick());
  EXPECT_EQ(changes.size(), 4u);
}

TEST_F(Adapter, TheDeviceIsCheckedFifteenTimesASecondUnlessEveryFrame) {
  ASSERT_TRUE(loadInput());
  const InputAdapter& adapter = t.component<InputAdapter>("Input");
  const int before = adapter.deviceCheckCount();
  // One second in 60 frames, with a check about every fourth frame. The tolerance of one allows
  // for where in its period the adapter stood when counting began.
  for (int f = 0; f < 60; ++f) frame(1.0f / 60.0f);
  EXPECT_NEAR(adapter.deviceCheckCount() - before, 15, 1);

  ASSERT_TRUE(loadInput(R"({"checkInputDeviceEveryFrame": true})"));
  // Fetched again because loading replaced the adapter. The new one counts from zero, so no
  // earlier count is subtracted and exactly 60 is expected.
  const InputAdapter& everyFrame = t.component<InputAdapter>("Input");
  for (int f = 0; f < 60; ++f) frame(1.0f / 60.0f);
  EXPECT_EQ(everyFrame.deviceCheckCount(), 60);

  ASSERT_TRUE(loadInput(R"({"allowRealtimeInputDeviceSwitch": false})"));
  for (int f = 0; f < 10; ++f) frameWith(InputEvent::gamepadButtonDown(0, GamepadButton::A));
  EXPECT_TRUE(InputAdapter::IsUsingKeyboardAndMouse());
}

TEST_F(Adapter, LosingTheLastJoystickFallsBackWithinOnePeriod) {
  ASSERT_TRUE(loadInput());
  switchToPad();
  frameWith(InputEvent::gamepadButtonUp(0, GamepadButton::A));
  frameWith(InputEvent::gamepadDisconnected(0));
  float waited = 0.0f;
  // Steps of 0.05 s measure how long the loss goes unnoticed; the 3 s limit ends the loop if the
  // device never falls back.
  while (InputAdapter::IsUsingJoystick() && waited < 3.0f) {
    frame(0.05f);
    waited += 0.05f;
  }
  EXPECT_TRUE(InputAdapter::IsUsingKeyboardAndMouse());
  // The watch has one second to notice. The extra 0.001 absorbs the rounding of up to twenty float
  // additions of 0.05.
  EXPECT_LE(waited, 1.0f + 1e-3f);
  EXPECT_TRUE(t.logs.contains("Lost connection with joystick. Switching to keyboard and mouse input."));
}

TEST_F(Adapter, TheSetterNeedsAJoystickAndIgnoresTheCurrentDevice) {
  ASSERT_TRUE(loadInput());
  std::vector<InputDevice> changes;
  SceneObject& listener = t.world.createObject("Listener");
  InputAdapter::AddInputDeviceChanged(listener, [&](InputDevice d) { changes.push_back(d); });
  frame();
  InputManager::SetInputConfiguration("Windows_Gamepad", PlayerID::One);  // something to see reapplied
  // The refused request still ends in the keyboard configuration being applied and announced: the
  // gamepad configuration set by hand one line earlier is replaced, and the listener gets one
  // call.
  InputAdapter::setInputDevice(InputDevice::Joystick);  // no pad connected
  EXPECT_TRUE(InputAdapter::IsUsingKeyboardAndMouse());
  EXPECT_EQ(configurationOfPlayerOne(), "KeyboardAndMouse");
  EXPECT_EQ(changes, std::vector<InputDevice>{InputDevice::KeyboardAndMouse});
  InputAdapter::setInputDevice(InputDevice::KeyboardAndMouse);
  EXPECT_EQ(changes.size(), 1u) << "the current device again does nothing";

  frameWith(InputEvent::gamepadConnected(0, "Pad"));
  // The setter acts at once. The device, the listener's entry and the hidden cursor are all
  // checked without running another frame.
  InputAdapter::setInputDevice(InputDevice::Joystick);
  EXPECT_TRUE(InputAdapter::IsUsingJoystick());
  EXPECT_EQ(changes.back(), InputDevice::Joystick);
  EXPECT_FALSE(t.world.service<InputState>()->cursorVisible()) << "the cursor hides on a joystick";
}

TEST_F(Adapter, TheDpadCountsAtFullDeflectionExceptForAny) {
  ASSERT_TRUE(loadInput());
  switchToPad();
  // A direction needs the full 1.0, while Any needs just a value off zero, so 0.99 is held for Any
  // and not for Right.
  dpad(0.99f, 0.0f);
  EXPECT_FALSE(InputAdapter::GetDPADButton(InputDPADButton::Right));
  EXPECT_FALSE(InputAdapter::GetDPADButtonDown(InputDPADButton::Right));
  EXPECT_TRUE(InputAdapter::GetDPADButton(InputDPADButton::Any));
  EXPECT_TRUE(InputAdapter::GetDPADButtonDown(InputDPADButton::Any));
  // From 0.99 to 1.0 Right crosses its threshold and is newly pressed; Any crossed its own a frame
  // earlier.
  dpad(1.0f, 0.0f);
  EXPECT_TRUE(InputAdapter::GetDPADButtonDown(InputDPADButton::Right));
  EXPECT_FALSE(InputAdapter::GetDPADButtonDown(InputDPADButton::Any)) << "x was already off zero";
  EXPECT_FLOAT_EQ(InputAdapter::GetDPADAxis(Strikeframe::InputDPADAxis::Horizontal), 1.0f);

  // The second direction a frame later: no diagonal press, but the diagonal is held.
  dpad(1.0f, 1.0f);
  EXPECT_TRUE(InputAdapter::GetDPADButtonDown(InputDPADButton::Up));
  EXPECT_FALSE(InputAdapter::GetDPADButtonDown(InputDPADButton::Right_Up));
  EXPECT_TRUE(InputAdapter::GetDPADButton(InputDPADButton::Right_Up));
  // Both axes leave full deflection in this sample, which makes the diagonal's release as well as
  // that of Any.
  dpad(0.0f, 0.0f);
  EXPECT_TRUE(InputAdapter::GetDPADButtonUp(InputDPADButton::Right_Up)) << "both released on the same frame";
  EXPECT_TRUE(InputAdapter::GetDPADButtonUp(InputDPADButton::Any));
  dpad(-1.0f, -1.0f);
  EXPECT_TRUE(InputAdapter::GetDPADButtonDown(InputDPADButton::Left_Down)) << "both pressed on one frame";
  EXPECT_FALSE(InputAdapter::GetDPADButton(InputDPADButton::Right_Down));
}

TEST_F(Adapter, TriggersReadAsButtonsAndAHeldOneCountsAsPressedAfterASwitch) {
  ASSERT_TRUE(loadInput());
  switchToPad();
  // Any has no lower threshold here, unlike on the DPAD: half travel leaves it false, though the
  // axis itself reads 0.5.
  triggers(0.5f, 0.0f);
  EXPECT_FALSE(InputAdapter::GetTriggerButton(InputTriggerButton::Any));
  EXPECT_FLOAT_EQ(InputAdapter::GetTriggerAxis(Strikeframe::InputTriggerAxis::Left), 0.5f);
  triggers(0.5f, 1.0f);
  EXPECT_TRUE(InputAdapter::GetTriggerButton(InputTriggerButton::Any));
  EXPECT_TRUE(InputAdapter::GetTriggerButtonDown(InputTriggerButton::Any));
  EXPECT_TRUE(InputAdapter::GetTriggerButtonDown(InputTriggerButton::Right));
  EXPECT_FALSE(InputAdapter::GetTriggerButton(InputTriggerButton::Left));
  // Any is newly pressed when either trigger reaches full travel, even with the other one already
  // held. The DPAD's Any would stay silent in that case.
  triggers(1.0f, 1.0f);
  EXPECT_TRUE(InputAdapter::GetTriggerButtonDown(InputTriggerButton::Any)) << "the left one reached full travel";
  EXPECT_FALSE(InputAdapter::GetTriggerButtonDown(InputTriggerButton::Right));
  // The left trigger is still at 1.0, so Any remains held through the release of the right one.
  triggers(1.0f, 0.0f);
  EXPECT_TRUE(InputAdapter::GetTriggerButtonUp(InputTriggerButton::Right));
  EXPECT_TRUE(InputAdapter::GetTriggerButton(InputTriggerButton::Any));

  // Over to the keyboard: every button-style query is false there.
  frameWith(InputEvent::keyDown(Key::W), 0.1f);
  ASSERT_TRUE(InputAdapter::IsUsingKeyboardAndMouse());
  EXPECT_FALSE(InputAdapter::GetTriggerButton(InputTriggerButton::Left));
  // The physical trigger has not moved from 1.0, yet the axis reads zero while the keyboard is the
  // current device.
  EXPECT_FLOAT_EQ(InputAdapter::GetTriggerAxis(Strikeframe::InputTriggerAxis::Left), 0.0f);
  // The key let go, the left trigger still at full travel is input on the pad: back to the
  // pad, where it counts as pressed on the first sample.
  frameWith(InputEvent::keyUp(Key::W), 0.1f);
  ASSERT_TRUE(InputAdapter::IsUsingJoystick());
  EXPECT_FLOAT_EQ(InputAdapter::GetTriggerAxis(Strikeframe::InputTriggerAxis::Left), 1.0f);
  // The time on the keyboard left no held state behind, so the first pad sample sees a change from
  // unpressed to full travel.
  EXPECT_TRUE(InputAdapter::GetTriggerButtonDown(InputTriggerButton::Left));
}

TEST_F(Adapter, ASecondAdapterRemovesItselfAndWithoutOneTheStaticsAnswerAsKeyboard) {
  // The second adapter names a gamepad configuration for its keyboard. Had it taken over, player
  // One's configuration would show it.
  ASSERT_TRUE(t.load(R"({"objects": [)" + inputObjects() + R"(, {"name": "Second", "components": [{"type": "InputAdapter",
      "fields": {"keyboardConfiguration": "Linux_Gamepad"}}]}]})"));
  frame();
  EXPECT_EQ(t.object("Second").getComponent<InputAdapter>(), nullptr) << "the component went, not the object";
  EXPECT_EQ(configurationOfPlayerOne(), "KeyboardAndMouse");

  // An input manager without an adapter: the statics must still answer.
  ASSERT_TRUE(t.load(R"({"objects": [{"name": "Input", "components": [{"type": "InputManager", "fields": {
      "inputConfigurations": ["KeyboardAndMouse"], "playerOneDefault": "KeyboardAndMouse"}}]}]})"));
  t.logs.clear();
  for (int f = 0; f < 3; ++f) {
    frame();
    EXPECT_EQ(InputAdapter::inputDevice(), InputDevice::KeyboardAndMouse);
    EXPECT_FALSE(InputAdapter::GetTriggerButton(InputTriggerButton::Any));
    EXPECT_FALSE(InputAdapter::IsUsingJoystick());
  }
  // Nine queries over three frames give one message, so code polling the adapter does not flood
  // the log.
  EXPECT_EQ(t.logs.count("the scene has no input adapter"), 1u);
}

TEST_F(Adapter, AnAdapterKeptAcrossScenesWinsOverTheNextScenesOwn) {
  // The kept adapter lives in the persistent scene, so it is still there when the next load brings
  // another, which then gives way like any second adapter.
  ASSERT_TRUE(loadInput(R"({"keepAcrossScenes": true})"));
  frame();
  ASSERT_TRUE(loadInput());
  frame();
  EXPECT_EQ(t.world.findObjectsOfType<InputAdapter>().size(), 1u);
  EXPECT_EQ(t.world.findObjectOfType<InputAdapter>()->object().scene(), &t.world.persistentScene());
}

}  // namespace
}  // namespace zq
