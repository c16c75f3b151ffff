// Codes for keyboard keys, mouse buttons and gamepad buttons and axes, with names both ways for
// input scripts and scene data. Key values follow the long-standing desktop key-code table
// (letters are their lower-case ASCII code, arrows 273-276, F1 282, mouse buttons 323-329,
// gamepad buttons 330-349), so code that stores key codes as integers keeps working.
#pragma once

#include <optional>
#include <string_view>

namespace zq {

enum class Key : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Clear = 12,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  BackQuote = 96,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
  Numlock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  RightCommand = 309,
  LeftCommand = 310,
  Menu = 319,
  // Mouse buttons as keys: Mouse0 is the left button, Mouse1 the right, Mouse2 the middle.
  Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
  // Button N of any gamepad (see GamepadButton for what each number is).
  JoystickButton0 = 330, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
  JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
  JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
  JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
};

/// One past the largest key code; key state tables are this long.
inline constexpr int kKeyCodeCount = 350;
inline constexpr int kMouseButtonCount = 7;
inline constexpr int kGamepadButtonCount = 20;
/// Gamepad slots (0 to kMaxGamepads - 1).
inline constexpr int kMaxGamepads = 8;

/// The canonical name ("W", "Escape", "LeftArrow", "Alpha1", "JoystickButton3"); "None" for
/// codes without a name.
std::string_view keyName(Key key);
/// Key by name, ignoring case. Besides the canonical names it takes a few common aliases:
/// "0"-"9", "Enter", "Esc", "Up"/"Down"/"Left"/"Right", "Shift", "Ctrl"/"Control", "Alt".
std::optional<Key> keyFromName(std::string_view name);
/// Key code as an integer, and back (nullopt for codes outside the table).
constexpr int keyCode(Key key) { return static_cast<int>(key); }
std::optional<Key> keyFromCode(int code);

/// Gamepad buttons; the number is the joystick button number (Key::JoystickButton0 + n).
enum class GamepadButton : int {
  A = 0,
  B = 1,
  X = 2,
  Y = 3,
  LeftShoulder = 4,
  RightShoulder = 5,
  Back = 6,
  Start = 7,
  LeftStick = 8,
  RightStick = 9,
  Guide = 10,
  DPadUp = 11,
  DPadDown = 12,
  DPadLeft = 13,
  DPadRight = 14,
};
inline constexpr int kNamedGamepadButtonCount = 15;

/// Raw gamepad axes. Sticks and the DPAD give -1..1 with +X right and +Y up; triggers 0..1.
enum class GamepadAxis : int {
  LeftX = 0,
  LeftY = 1,
  RightX = 2,
  RightY = 3,
  LeftTrigger = 4,
  RightTrigger = 5,
  DPadX = 6,
  DPadY = 7,
};
inline constexpr int kGamepadAxisCount = 8;

std::string_view gamepadButtonName(GamepadButton button);
/// Button by name ignoring case ("A", "Start", "DPadUp"), or "Button<n>" for any number 0-19.
std::optional<GamepadButton> gamepadButtonFromName(std::string_view name);
std::string_view gamepadAxisName(GamepadAxis axis);
/// Axis by name ignoring case ("LeftX", "LeftTrigger", "DPadY").
std::optional<GamepadAxis> gamepadAxisFromName(std::string_view name);

}  // namespace zq
