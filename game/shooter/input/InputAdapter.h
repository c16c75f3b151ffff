// Decides which input configuration player One uses: keyboard and mouse, or the gamepad
// configuration of the operating system. It watches the other device (at a fixed rate unless
// told to every frame) and switches when it is used, falls back to keyboard and mouse when
// the last joystick goes, and reads the gamepad's triggers and DPAD as buttons (held, pressed
// this frame, released this frame; a direction counts at full deflection only).
//
// One adapter per scene: a second one removes itself at start-up. The statics act on it; with
// none they answer as keyboard and mouse and log once.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "game/shooter/input/InputEnums.h"

namespace zq::Strikeframe {

class InputAdapter : public Component {
 public:
  // ---- settings
  bool keepAcrossScenes = false;
  bool allowRealtimeInputDeviceSwitch = true;
  bool checkInputDeviceEveryFrame = false;
  int inputDeviceChecksPerSecond = 15;
  float updateJoystickCountInterval = 1.0f;  // (s)
  std::string keyboardConfiguration = "KeyboardAndMouse";
  std::string windowsJoystickConfiguration = "Windows_Gamepad";
  std::string osxJoystickConfiguration = "OSX_Gamepad";
  std::string linuxJoystickConfiguration = "Linux_Gamepad";
  std::string leftTriggerAxis = "LeftTrigger";
  std::string rightTriggerAxis = "RightTrigger";
  std::string dpadHorizontalAxis = "DPADHorizontal";
  std::string dpadVerticalAxis = "DPADVertical";

  // ---- statics, acting on the scene's adapter
  static InputAdapter* Instance();
  static InputDevice inputDevice();
  /// Switches to Joystick when asked for it and a joystick is connected, else to keyboard and
  /// mouse; the current device does nothing.
  static void setInputDevice(InputDevice device);
  static const std::string& KeyboardConfiguration();
  static const std::string& JoystickConfiguration();
  static glm::vec3 mousePosition();
  static float GetAxis(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static float GetTriggerAxis(InputTriggerAxis axis);
  static float GetDPADAxis(InputDPADAxis axis);
  static bool GetTriggerButton(InputTriggerButton button);
  static bool GetTriggerButtonDown(InputTriggerButton button);
  static bool GetTriggerButtonUp(InputTriggerButton button);
  static bool GetDPADButton(InputDPADButton button);
  static bool GetDPADButtonDown(InputDPADButton button);
  static bool GetDPADButtonUp(InputDPADButton button);
  static void ResetInputAxes();
  static const std::vector<std::string>& GetJoystickNames();
  static bool IsUsingJoystick();
  static bool IsUsingKeyboardAndMouse();
  /// InputDeviceChanged: `handler` gets the new device while `owner` lives. Returns an id.
  static std::uint64_t AddInputDeviceChanged(Object& owner, std::function<void(InputDevice)> handler);
  static void RemoveInputDeviceChanged(std::uint64_t id);

  /// Start-up again without a reload: steps 2 to 4 when no adapter is the instance; a warning
  /// when another one is.
  void OnInitializeAfterScriptReload();

  /// Device checks run so far (tests, diagnostics).
  int deviceCheckCount() const { return deviceChecks_; }

  void awake() override;
  void update() override;
  void onDestroy() override;

  static void describe(Describer<InputAdapter>& d);

 private:
  void chooseConfigurations();
  void setDevice(InputDevice device);
  void checkDevice();
  bool joystickButtonHeld() const;
  void sample();
  Routine updateJoystickCount();

  // Held, pressed and released of one direction or trigger on the current and last sample.
  static bool dpadHeld(glm::vec2 v, InputDPADButton b);
  bool dpadEdge(InputDPADButton b, bool pressed) const;
  static bool triggerHeld(glm::vec2 v, InputTriggerButton b);
  /// Pressed (or released) this sample; Any: either trigger.
  bool triggerEdge(InputTriggerButton b, bool pressed) const;

  glm::vec2 lastDpadValues_{0.0f};
  glm::vec2 currentDpadValues_{0.0f};
  glm::vec2 lastTriggerValues_{0.0f};
  glm::vec2 currentTriggerValues_{0.0f};
  InputDevice inputDevice_ = InputDevice::KeyboardAndMouse;
  double lastInputDeviceCheck_ = 0.0;  // game time (s)
  int joystickCount_ = 0;
  int firstJoystickKey_ = 330;  // joystick button 0; buttons 0 to 19 are 330 to 349
  std::string joystickConfiguration_;
  std::string keyboardConfiguration_;
  HandlerList<InputDevice> inputDeviceChanged_;
  int deviceChecks_ = 0;
};

}  // namespace zq::Strikeframe
