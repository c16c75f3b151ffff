// The raw input of the current frame: keys by code, the mouse, touches, gamepads, the scroll
// wheel and the cursor flags. The input system fills it at the input step of each frame from
// the platform source or an input script, so "went down this frame" holds for exactly the one
// frame in which the key or button went down; it stays readable until the next input step.
//
// Coordinates: screen pixels, origin at the bottom-left corner, +X right, +Y up. The screen
// size is set by the platform (or a script, or a test); 1280 x 720 until then.
//
// Reach it with world.service<InputState>() once InputSystem::install(world) has run.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace zq {

/// Pointer id of the mouse. Touches use their finger id (0 and up).
inline constexpr int kMousePointerId = -1;
/// Gamepad slot meaning "whichever pad": buttons of any pad, the axis value furthest from 0.
inline constexpr int kAnyGamepad = -1;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class CursorLockMode {
  None = 0,      // the cursor moves freely
  Locked = 1,    // held at the centre of the window; only the mouse delta moves
  Confined = 2,  // kept inside the window
};

/// The mouse or one touch, as seen this frame.
struct Pointer {
  int id = kMousePointerId;
  glm::vec2 position{0.0f};       // pixels
  glm::vec2 delta{0.0f};          // pixels moved this frame
  glm::vec2 pressPosition{0.0f};  // where the last press began (pixels)
  bool held = false;              // touching, or the mouse's left button is down
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;  // also set for a cancelled touch
  bool canceled = false;

  bool isMouse() const { return id == kMousePointerId; }
  /// Touch phase: Began, Ended or Canceled on the frame of the change, else Moved or Stationary.
  TouchPhase phase() const;
};

class InputState {
 public:
  InputState();

  // ---- screen
  float screenWidth() const { return screenSize_.x; }
  float screenHeight() const { return screenSize_.y; }
  glm::vec2 screenSize() const { return screenSize_; }
  /// Screen size in pixels; values below 1 are raised to 1.
  void setScreenSize(float width, float height);

  // ---- keys (Mouse0-6 read the mouse buttons, JoystickButton0-19 the buttons of any pad)
  bool key(Key k) const;
  bool keyDown(Key k) const;
  bool keyUp(Key k) const;
  /// Some key, mouse button or gamepad button is held.
  bool anyKey() const;
  /// Some key, mouse button or gamepad button went down this frame.
  bool anyKeyDown() const { return anyKeyDown_; }

  // ---- mouse
  /// True once the source has reported any mouse event (a touch-only device has no mouse).
  bool mousePresent() const { return mousePresent_; }
  glm::vec2 mousePosition() const { return mouse().position; }
  /// Pixels the mouse moved this frame, including relative motion while the cursor is locked.
  glm::vec2 mouseDelta() const { return mouse().delta; }
  /// Button 0 left, 1 right, 2 middle.
  bool mouseButton(int button) const;
  bool mouseButtonDown(int button) const;
  bool mouseButtonUp(int button) const;
  /// Wheel steps this frame (+Y away from the user).
  glm::vec2 scrollDelta() const { return scroll_; }

  // ---- touches
  int touchCount() const { return static_cast<int>(pointers_.size()) - (mousePresent_ ? 1 : 0); }
  /// Touch by index (0 to touchCount() - 1). A touch that ended stays listed for its last frame.
  const Pointer& touch(int index) const { return pointers_[static_cast<std::size_t>(index + (mousePresent_ ? 1 : 0))]; }
  /// The touch or the mouse with this pointer id, or nullptr.
  const Pointer* findPointer(int id) const;
  /// Every pointer of this frame: the mouse first (when present), then touches in the order
  /// they began.
  const std::vector<Pointer>& pointers() const { return pointers_; }
  /// Multi-touch on (the default): every finger is a touch. Off: a finger that comes down while
  /// another is on the screen is ignored until it lifts, and turning it off cancels every touch
  /// but the oldest held one, so at most one touch is ever reported.
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool enabled);

  // ---- gamepads
  bool gamepadConnected(int pad) const;
  int connectedGamepadCount() const;
  /// Names of every slot up to the last connected pad ("" for an empty slot in between).
  const std::vector<std::string>& gamepadNames() const { return padNames_; }
  bool gamepadButton(int pad, GamepadButton button) const;
  bool gamepadButtonDown(int pad, GamepadButton button) const;
  bool gamepadButtonUp(int pad, GamepadButton button) const;
  float gamepadAxis(int pad, GamepadAxis axis) const;

  /// A raw axis by name: "Mouse X" and "Mouse Y" (pixels moved this frame), "Mouse ScrollWheel"
  /// (wheel steps this frame), or a gamepad axis name ("LeftX", "RightTrigger", "DPadY") for
  /// any pad, optionally prefixed "Pad<N> " (N from 1) for one pad. Unknown names read 0.
  float rawAxis(std::string_view name) const;
  /// Whether rawAxis knows `name`.
  static bool isRawAxisName(std::string_view name);

  // ---- cursor (the platform reads these and applies them to the window)
  CursorLockMode cursorLockMode() const { return lockMode_; }
  void setCursorLockMode(CursorLockMode mode) { lockMode_ = mode; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  // ---- network reachability as the platform or a script reports it (the device applies it)
  /// Reports seen so far; a change of this count means a new report.
  std::uint64_t networkReports() const { return networkReports_; }
  /// What the latest report said.
  bool reportedNetworkReachable() const { return reportedReachable_; }

  // ---- feeding (the input system; tests may call these directly)
  /// Starts a frame: ended touches leave, "this frame" flags, deltas and scroll clear.
  void beginFrame(std::uint64_t frame);
  void apply(const InputEvent& e);
  /// Releases everything held (focus loss), reporting the releases this frame.
  void releaseAll();
  /// The frame whose input is applied (0 before the first input step).
  std::uint64_t frame() const { return frame_; }

 private:
  enum : std::uint8_t { kHeld = 1, kDown = 2, kUp = 4 };
  struct Pad {
    bool connected = false;
    std::string name;
    std::array<std::uint8_t, kGamepadButtonCount> buttons{};
    std::array<float, kGamepadAxisCount> axes{};
  };

  const Pointer& mouse() const { return mousePresent_ ? pointers_.front() : noMouse_; }
  Pointer& ensureMouse();
  Pointer* touchById(int id);
  static void press(std::uint8_t& flags, bool& anyDown);
  static void release(std::uint8_t& flags);
  void refreshPadNames();

  glm::vec2 screenSize_{1280.0f, 720.0f};
  std::array<std::uint8_t, kKeyCodeCount> keys_{};
  std::array<std::uint8_t, kMouseButtonCount> mouseButtons_{};
  std::array<Pad, kMaxGamepads> pads_{};
  std::vector<std::string> padNames_;
  std::vector<Pointer> pointers_;
  Pointer noMouse_;
  glm::vec2 scroll_{0.0f};
  bool mousePresent_ = false;
  bool multiTouch_ = true;
  std::vector<int> ignoredTouches_;  // fingers down while multi-touch was off, until they lift
  bool anyKeyDown_ = false;
  CursorLockMode lockMode_ = CursorLockMode::None;
  bool cursorVisible_ = true;
  std::uint64_t frame_ = 0;
  std::uint64_t networkReports_ = 0;
  bool reportedReachable_ = true;
};

}  // namespace zq
