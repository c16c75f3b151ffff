// One raw input event, as a platform source or an input script delivers it. Positions are in
// screen pixels with the origin at the bottom-left corner of the screen, +Y up.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/input/Key.h"

namespace zq {

enum class InputEventType {
  KeyDown,          // key
  KeyUp,            // key
  MouseMove,        // position: the pointer's new position (the delta follows from it)
  MouseDelta,       // delta: relative motion only (locked cursor); the position stays
  MouseButtonDown,  // button (0 left, 1 right, 2 middle)
  MouseButtonUp,    // button
  Scroll,           // delta: wheel steps (+Y away from the user)
  TouchDown,        // id, position
  TouchMove,        // id, position
  TouchUp,          // id, position
  TouchCancel,      // id
  GamepadConnected,     // pad, text (the device name)
  GamepadDisconnected,  // pad
  GamepadButtonDown,    // pad, button
  GamepadButtonUp,      // pad, button
  GamepadAxisMotion,    // pad, axis, value
  ScreenSize,           // position holds width and height (pixels)
  Network,              // value: 1 the network became reachable, 0 it went away
};

struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  Key key = Key::None;
  int id = 0;      // touch finger id (0 and up)
  int button = 0;  // mouse button, or gamepad button number (GamepadButton)
  int pad = 0;     // gamepad slot, 0 and up
  GamepadAxis axis = GamepadAxis::LeftX;
  float value = 0.0f;
  glm::vec2 position{0.0f};  // pixels, bottom-left origin
  glm::vec2 delta{0.0f};
  std::string text;  // gamepad name

  static InputEvent keyDown(Key k) { InputEvent e; e.type = InputEventType::KeyDown; e.key = k; return e; }
  static InputEvent keyUp(Key k) { InputEvent e; e.type = InputEventType::KeyUp; e.key = k; return e; }
  static InputEvent mouseMove(glm::vec2 p) { InputEvent e; e.type = InputEventType::MouseMove; e.position = p; return e; }
  static InputEvent mouseDelta(glm::vec2 d) { InputEvent e; e.type = InputEventType::MouseDelta; e.delta = d; return e; }
  static InputEvent mouseButtonDown(int b) { InputEvent e; e.type = InputEventType::MouseButtonDown; e.button = b; return e; }
  static InputEvent mouseButtonUp(int b) { InputEvent e; e.type = InputEventType::MouseButtonUp; e.button = b; return e; }
  static InputEvent scroll(glm::vec2 d) { InputEvent e; e.type = InputEventType::Scroll; e.delta = d; return e; }
  static InputEvent touchDown(int id, glm::vec2 p) { InputEvent e; e.type = InputEventType::TouchDown; e.id = id; e.position = p; return e; }
  static InputEvent touchMove(int id, glm::vec2 p) { InputEvent e; e.type = InputEventType::TouchMove; e.id = id; e.position = p; return e; }
  static InputEvent touchUp(int id, glm::vec2 p) { InputEvent e; e.type = InputEventType::TouchUp; e.id = id; e.position = p; return e; }
  static InputEvent touchCancel(int id) { InputEvent e; e.type = InputEventType::TouchCancel; e.id = id; return e; }
  static InputEvent gamepadConnected(int pad, std::string name) {
    InputEvent e; e.type = InputEventType::GamepadConnected; e.pad = pad; e.text = std::move(name); return e;
  }
  static InputEvent gamepadDisconnected(int pad) { InputEvent e; e.type = InputEventType::GamepadDisconnected; e.pad = pad; return e; }
  static InputEvent gamepadButtonDown(int pad, GamepadButton b) {
    InputEvent e; e.type = InputEventType::GamepadButtonDown; e.pad = pad; e.button = static_cast<int>(b); return e;
  }
  static InputEvent gamepadButtonUp(int pad, GamepadButton b) {
    InputEvent e; e.type = InputEventType::GamepadButtonUp; e.pad = pad; e.button = static_cast<int>(b); return e;
  }
  static InputEvent gamepadAxis(int pad, GamepadAxis a, float v) {
    InputEvent e; e.type = InputEventType::GamepadAxisMotion; e.pad = pad; e.axis = a; e.value = v; return e;
  }
  static InputEvent network(bool reachable) {
    InputEvent e; e.type = InputEventType::Network; e.value = reachable ? 1.0f : 0.0f; return e;
  }
  static InputEvent screenSize(float width, float height) {
    InputEvent e; e.type = InputEventType::ScreenSize; e.position = {width, height}; return e;
  }
};

}  // namespace zq
