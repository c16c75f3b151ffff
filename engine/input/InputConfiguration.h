// Named controls: an input configuration is a list of axis and button definitions, each read
// from keys and raw axes of the touch-control layer. Configurations are content data, one file
// each in content/input/NAME.json (docs/input.md):
//
//   {"description": "Keyboard and mouse",
//    "axes": [
//      {"name": "Horizontal", "type": "DigitalAxis", "positive": "D", "negative": "A",
//       "altPositive": "RightArrow", "altNegative": "LeftArrow",
//       "sensitivity": 3, "gravity": 3, "snap": true},
//      {"name": "Mouse X", "type": "MouseAxis", "axis": "Mouse X", "sensitivity": 0.1},
//      {"name": "Fire", "type": "Button", "positive": "Mouse0"},
//      {"name": "LeftTrigger", "type": "AnalogAxis", "axis": "LeftTrigger", "joystick": 1}]}
//
// Keys are named as keyFromName takes them; "axis" names a raw axis (InputState::rawAxis) and
// "joystick" (1 to 8, 0 or left out for any pad) narrows a gamepad axis to one pad.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace zq {

class TouchControls;

enum class PlayerID { One = 0, Two = 1, Three = 2, Four = 3 };
inline constexpr int kPlayerCount = 4;
std::string_view playerName(PlayerID player);

enum class InputType {
  Button = 0,        // the positive key
  MouseAxis = 1,     // raw axis x sensitivity
  DigitalAxis = 2,   // keys smoothed towards -1, 0, 1
  AnalogAxis = 3,    // raw axis with dead zone and sensitivity, in [-1, 1]
  RemoteAxis = 4,    // a value set from code
  RemoteButton = 5,  // a button state set from code
  AnalogButton = 6,  // a raw axis read as a button, pressed at full deflection
};
std::string_view inputTypeName(InputType type);

enum class ButtonState { Pressed = 0, JustPressed = 1, Released = 2, JustReleased = 3 };

/// What a button query asks: held now, pressed this frame, released this frame.
enum class ButtonQuery { Held, Pressed, Released };

struct AxisConfiguration {
  std::string name;
  std::string description;
  Key positive = Key::None;
  Key negative = Key::None;
  Key altPositive = Key::None;
  Key altNegative = Key::None;
  float deadZone = 0.0f;     // analog axes: magnitudes below this read 0
  float gravity = 1.0f;      // digital axes: units per second back towards 0
  float sensitivity = 1.0f;  // digital axes: units per second; mouse and analog: scale
  bool snap = false;         // digital axes: a reversal first jumps to 0
  bool invert = false;
  InputType type = InputType::Button;
  std::string axis;  // raw axis name as written ("Mouse X", "LeftTrigger")
  int joystick = 0;  // 0: any pad, else pad 1 to 8

  // Run-time state.
  std::string rawAxisName;  // axis with the pad prefix: what the layer is asked for
  float value = 0.0f;       // digital and remote axes
  ButtonState remoteButtonState = ButtonState::Released;
  ButtonState analogButtonState = ButtonState::Released;
  double lastUpdateTime = 0.0;  // (s)
  float deltaTime = 0.0f;       // of the last update (s)

  /// Once per frame: moves the digital value and the button states on.
  void update(const TouchControls& in, float dt, double now);
  float getAxis(const TouchControls& in) const;
  /// Without smoothing: digital axes read -1, 0 or 1 from the keys held; mouse and analog axes
  /// the raw value.
  float getAxisRaw(const TouchControls& in) const;
  bool getButton(const TouchControls& in) const { return button(in, ButtonQuery::Held); }
  bool getButtonDown(const TouchControls& in) const { return button(in, ButtonQuery::Pressed); }
  bool getButtonUp(const TouchControls& in) const { return button(in, ButtonQuery::Released); }
  /// A Button's key, or a remote or analog button's state; false for the axis types.
  bool button(const TouchControls& in, ButtonQuery q) const;
  /// Reports input for AnyInput (see InputManager).
  bool anyInput(const TouchControls& in) const;
  /// Value 0, both button states Released.
  void reset();
  void setRemoteButton(bool pressed);
};

struct InputConfiguration {
  std::string name;
  std::string description;
  std::vector<AxisConfiguration> axes;

  /// The definition named `axisName`, or null. Looked up without allocating.
  AxisConfiguration* find(std::string_view axisName);
  const AxisConfiguration* find(std::string_view axisName) const;
  /// Rebuilds the name lookup (after axes change).
  void index();

 private:
  std::map<std::string, std::size_t, std::less<>> byName_;
};

/// Reads a configuration file's text; false with `error` naming the file and the place.
bool parseInputConfiguration(std::string_view text, const std::string& file, InputConfiguration& out,
                             std::string& error);

}  // namespace zq
