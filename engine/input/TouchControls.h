// The touch-control layer: one view of the player's controls that merges the frame's raw input
// (keyboard, mouse, gamepads) with the on-screen controls of a phone: a move stick that holds
// the movement keys, a look pad that adds to the mouse delta read as "Mouse X" and "Mouse Y",
// and buttons that each hold a key. The input manager reads keys and raw axes only through it;
// cursor lock and visibility go through it to the input state the platform applies.
//
// A key held both on the keyboard and on screen reads as held until both let go; its pressed
// and released flags are those of either source. On-screen holds are counted, so two controls
// holding one key release it when the second lets go. Like the raw input, what the on-screen
// controls do in a frame's input step stays readable until the next input step.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/Key.h"

namespace zq {

class World;

class TouchControls {
 public:
  /// The world's layer, made on first use over its input state (installing the input system).
  static TouchControls& of(World& world);
  explicit TouchControls(InputState& state) : state_(state) {}

  // ---- what the game reads
  bool key(Key k) const;
  bool keyDown(Key k) const;
  bool keyUp(Key k) const;
  /// Some key, mouse button, pad button or on-screen key is held.
  bool anyKey() const { return state_.anyKey() || holdCount_ > 0; }
  /// A raw axis (InputState::rawAxis); "Mouse X" and "Mouse Y" include the look pad.
  float rawAxis(std::string_view name) const;
  glm::vec2 mousePosition() const { return state_.mousePosition(); }
  bool mouseButton(int button) const;
  bool mouseButtonDown(int button) const;
  bool mouseButtonUp(int button) const;
  /// Names of the connected joysticks, one entry per slot up to the last connected one.
  const std::vector<std::string>& joystickNames() const { return state_.gamepadNames(); }

  // ---- the cursor
  bool cursorLocked() const { return state_.cursorLockMode() == CursorLockMode::Locked; }
  void setCursorLocked(bool locked) { state_.setCursorLockMode(locked ? CursorLockMode::Locked : CursorLockMode::None); }
  bool cursorVisible() const { return state_.cursorVisible(); }
  void setCursorVisible(bool visible) { state_.setCursorVisible(visible); }

  // ---- fed by the on-screen controls
  void pressKey(Key k);
  void releaseKey(Key k);
  /// Pixels of look-pad motion this frame, added to the mouse delta.
  void addLookDelta(glm::vec2 pixels);
  /// Drops the look pad's motion of this frame.
  void clearLookDelta() { look_ = glm::vec2(0.0f); }
  /// On-screen holds of `k` (tests, diagnostics).
  int holds(Key k) const;

  const InputState& state() const { return state_; }

 private:
  static bool valid(Key k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCodeCount; }
  std::uint64_t frame() const { return state_.frame(); }

  InputState& state_;
  std::array<std::uint16_t, kKeyCodeCount> holds_{};
  std::array<std::uint64_t, kKeyCodeCount> pressedFrame_{};   // 0: never
  std::array<std::uint64_t, kKeyCodeCount> releasedFrame_{};  // 0: never
  int holdCount_ = 0;
  glm::vec2 look_{0.0f};
  std::uint64_t lookFrame_ = 0;
};

}  // namespace zq
