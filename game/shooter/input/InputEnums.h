// The input adapter's enumerations; the values are fixed.
#pragma once

namespace zq::Strikeframe {

enum class InputDevice { KeyboardAndMouse = 0, Joystick = 1 };
enum class InputTriggerAxis { Left = 0, Right = 1 };
enum class InputTriggerButton { Left = 0, Right = 1, Any = 2 };
enum class InputDPADAxis { Horizontal = 0, Vertical = 1 };
enum class InputDPADButton {
  Left = 0,
  Right = 1,
  Up = 2,
  Down = 3,
  Left_Up = 4,
  Right_Up = 5,
  Left_Down = 6,
  Right_Down = 7,
  Any = 8,
};

}  // namespace zq::Strikeframe
