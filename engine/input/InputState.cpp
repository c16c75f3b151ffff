/*
 * Keeps the input state of the current frame and answers queries about it. beginFrame must run
 * first: it drops what belonged to the last frame, and apply then folds in the new events one by
 * one, so queries made after that see the whole frame. Keys, mouse buttons and pad buttons share
 * one scheme of held, down and up flags, changed through press and release. The mouse and the
 * touches also live in one pointer list, whose entries carry position, motion and their own press
 * state.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zq {

// The order matters: a canceled touch also has releasedThisFrame set, so the cancel must be tested
// first. A tap that starts and ends within one frame reports Ended, not Began.
TouchPhase Pointer::phase() const {
  if (canceled) return TouchPhase::Canceled;
  if (releasedThisFrame) return TouchPhase::Ended;
  if (pressedThisFrame) return TouchPhase::Began;
  return delta != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
}

InputState::InputState() {
  // Room set aside to avoid growing during play; it is not a limit on the number of touches.
  pointers_.reserve(16);
  ignoredTouches_.reserve(16);
  padNames_.reserve(kMaxGamepads);
}

void InputState::setScreenSize(float width, float height) {
  // At least 1 each way, so a size of 0 by 0 is stored as 1 by 1 and a division by it stays
  // defined.
  screenSize_ = {std::max(width, 1.0f), std::max(height, 1.0f)};
}

// ---------------------------------------------------------------- queries

bool InputState::key(Key k) const {
  const int code = static_cast<int>(k);
  // Codes from Mouse0 up to JoystickButton0 are mouse buttons, and those from JoystickButton0 on
  // are buttons of whichever pad. The code Mouse0 + 2 is answered by mouseButton(2). What remains
  // is the keyboard, where code 0 reads false.
  if (code >= keyCode(Key::Mouse0) && code < keyCode(Key::JoystickButton0)) return mouseButton(code - keyCode(Key::Mouse0));
  if (code >= keyCode(Key::JoystickButton0) && code < kKeyCodeCount) {
    return gamepadButton(kAnyGamepad, static_cast<GamepadButton>(code - keyCode(Key::JoystickButton0)));
  }
  return code > 0 && code < kKeyCodeCount && (keys_[static_cast<std::size_t>(code)] & kHeld);
}

// Same routing as key(), but for the press edge. It stays true for the whole frame even if the key
// was let go again, when key() is already false.
bool InputState::keyDown(Key k) const {
  const int code = static_cast<int>(k);
  if (code >= keyCode(Key::Mouse0) && code < keyCode(Key::JoystickButton0)) {
    return mouseButtonDown(code - keyCode(Key::Mouse0));
  }
  if (code >= keyCode(Key::JoystickButton0) && code < kKeyCodeCount) {
    return gamepadButtonDown(kAnyGamepad, static_cast<GamepadButton>(code - keyCode(Key::JoystickButton0)));
  }
  return code > 0 && code < kKeyCodeCount && (keys_[static_cast<std::size_t>(code)] & kDown);
}

// Reads the release edge, which can be set together with the press edge when both happened in one
// frame.
bool InputState::keyUp(Key k) const {
  const int code = static_cast<int>(k);
  if (code >= keyCode(Key::Mouse0) && code < keyCode(Key::JoystickButton0)) return mouseButtonUp(code - keyCode(Key::Mouse0));
  if (code >= keyCode(Key::JoystickButton0) && code < kKeyCodeCount) {
    return gamepadButtonUp(kAnyGamepad, static_cast<GamepadButton>(code - keyCode(Key::JoystickButton0)));
  }
  return code > 0 && code < kKeyCodeCount && (keys_[static_cast<std::size_t>(code)] & kUp);
}

bool InputState::anyKey() const {
  const auto held = [](std::uint8_t f) { return (f & kHeld) != 0; };
  // keys_ holds keyboard codes only, because apply sends mouse and joystick codes elsewhere; hence
  // the separate scans of mouse and pads below.
  if (std::any_of(keys_.begin(), keys_.end(), held)) return true;
  if (std::any_of(mouseButtons_.begin(), mouseButtons_.end(), held)) return true;
  for (const Pad& p : pads_) {
    if (p.connected && std::any_of(p.buttons.begin(), p.buttons.end(), held)) return true;
  }
  return false;
}

bool InputState::mouseButton(int button) const {
  // The range test must come before the array access; a button number out of range reads false.
  return button >= 0 && button < kMouseButtonCount && (mouseButtons_[static_cast<std::size_t>(button)] & kHeld);
}
bool InputState::mouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtonCount && (mouseButtons_[static_cast<std::size_t>(button)] & kDown);
}
bool InputState::mouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtonCount && (mouseButtons_[static_cast<std::size_t>(button)] & kUp);
}

// The result points into pointers_, so it must not be kept past the next change to that list. A
// touch that ended this frame is still found until the next beginFrame.
const Pointer* InputState::findPointer(int id) const {
  for (const Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

bool InputState::gamepadConnected(int pad) const {
  return pad >= 0 && pad < kMaxGamepads && pads_[static_cast<std::size_t>(pad)].connected;
}

int InputState::connectedGamepadCount() const {
  return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.connected; }));
}

namespace {
// Not limited to connected pads: unplugging releases every button, and that release is
// reported on the frame it happened.
template <class Pads, class Fn>
bool anyPad(const Pads& pads, int pad, Fn test) {
  // Skipping the connected test does no harm to held queries, since a disconnect clears the held
  // flag of every button of that pad.
  if (pad == kAnyGamepad) return std::any_of(pads.begin(), pads.end(), test);
  return pad >= 0 && pad < static_cast<int>(pads.size()) && test(pads[static_cast<std::size_t>(pad)]);
}
}  // namespace

bool InputState::gamepadButton(int pad, GamepadButton button) const {
  const int b = static_cast<int>(button);
  if (b < 0 || b >= kGamepadButtonCount) return false;
  return anyPad(pads_, pad, [b](const Pad& p) { return (p.buttons[static_cast<std::size_t>(b)] & kHeld) != 0; });
}

bool InputState::gamepadButtonDown(int pad, GamepadButton button) const {
  const int b = static_cast<int>(button);
  if (b < 0 || b >= kGamepadButtonCount) return false;
  return anyPad(pads_, pad, [b](const Pad& p) { return (p.buttons[static_cast<std::size_t>(b)] & kDown) != 0; });
}

bool InputState::gamepadButtonUp(int pad, GamepadButton button) const {
  const int b = static_cast<int>(button);
  if (b < 0 || b >= kGamepadButtonCount) return false;
  return anyPad(pads_, pad, [b](const Pad& p) { return (p.buttons[static_cast<std::size_t>(b)] & kUp) != 0; });
}

float InputState::gamepadAxis(int pad, GamepadAxis axis) const {
  const int a = static_cast<int>(axis);
  if (a < 0 || a >= kGamepadAxisCount) return 0.0f;
  if (pad == kAnyGamepad) {
    float best = 0.0f;
    for (const Pad& p : pads_) {
      const float v = p.axes[static_cast<std::size_t>(a)];
      // The largest deflection wins with its sign kept: -0.8 on one pad and 0.5 on another give
      // -0.8. On equal strength the lower pad number wins.
      if (p.connected && std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
  }
  if (!gamepadConnected(pad)) return 0.0f;
  return pads_[static_cast<std::size_t>(pad)].axes[static_cast<std::size_t>(a)];
}

namespace {
// pad and axis matter only when the source is Gamepad.
struct RawAxisName {
  enum class Source { MouseX, MouseY, ScrollWheel, Gamepad } source = Source::Gamepad;
  int pad = kAnyGamepad;
  GamepadAxis axis = GamepadAxis::LeftX;
};

// Accepts the three mouse names, an axis name alone (read over all pads), or "PadN" or "padN", a
// space and an axis name. A name that starts with Pad but has no number or no space is refused,
// not tried as a plain axis name.
std::optional<RawAxisName> parseRawAxisName(std::string_view name) {
  using Source = RawAxisName::Source;
  if (name == "Mouse X") return RawAxisName{Source::MouseX};
  if (name == "Mouse Y") return RawAxisName{Source::MouseY};
  if (name == "Mouse ScrollWheel") return RawAxisName{Source::ScrollWheel};
  RawAxisName out;
  if (name.size() > 4 && (name.substr(0, 3) == "Pad" || name.substr(0, 3) == "pad")) {
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos || space == 3) return std::nullopt;
    int n = 0;
    for (char c : name.substr(3, space - 3)) {
      // Testing n before it grows stops a long row of digits from overflowing the int.
      if (c < '0' || c > '9' || n > kMaxGamepads) return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n < 1 || n > kMaxGamepads) return std::nullopt;
    // Names count pads from 1 and the arrays from 0, so "Pad2" selects index 1.
    out.pad = n - 1;
    name = name.substr(space + 1);
  }
  const std::optional<GamepadAxis> axis = gamepadAxisFromName(name);
  if (!axis) return std::nullopt;
  out.axis = *axis;
  return out;
}
}  // namespace

// rawAxis gives 0 for an unknown name as well as for an axis at rest; this call tells the two
// apart.
bool InputState::isRawAxisName(std::string_view name) { return parseRawAxisName(name).has_value(); }

float InputState::rawAxis(std::string_view name) const {
  const std::optional<RawAxisName> raw = parseRawAxisName(name);
  if (!raw) return 0.0f;
  switch (raw->source) {
    case RawAxisName::Source::MouseX: return mouseDelta().x;
    case RawAxisName::Source::MouseY: return mouseDelta().y;
    case RawAxisName::Source::ScrollWheel: return scroll_.y;
    case RawAxisName::Source::Gamepad: break;
  }
  // Reached for the Gamepad source alone, as the mouse cases have returned.
  return gamepadAxis(raw->pad, raw->axis);
}

// ---------------------------------------------------------------- feeding

void InputState::beginFrame(std::uint64_t frame) {
  // Must run before the frame's first apply, or it would wipe the edges and motion just recorded.
  frame_ = frame;
  // A touch that ended was reported for its last frame; it leaves now.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.isMouse() && !p.held; });
  for (Pointer& p : pointers_) {
    p.delta = glm::vec2(0.0f);
    p.pressedThisFrame = false;
    p.releasedThisFrame = false;
    p.canceled = false;
  }
  constexpr std::uint8_t keep = kHeld;
  // Only the held flag survives. Pad axes are left alone: they keep their last value until another
  // event changes them.
  for (std::uint8_t& k : keys_) k &= keep;
  for (std::uint8_t& b : mouseButtons_) b &= keep;
  for (Pad& p : pads_) {
    for (std::uint8_t& b : p.buttons) b &= keep;
  }
  scroll_ = glm::vec2(0.0f);
  anyKeyDown_ = false;
}

// Sets held and down for a new press and leaves an up flag in place, so a release followed by a
// press in one frame shows both edges.
void InputState::press(std::uint8_t& flags, bool& anyDown) {
  if (flags & kHeld) return;  // auto-repeat of a held key is not a new press
  flags |= kHeld | kDown;
  anyDown = true;
}

void InputState::release(std::uint8_t& flags) {
  // Without this test, letting go of something that was not held would report a false up edge. The
  // down flag is kept, so a quick tap still shows its press.
  if (!(flags & kHeld)) return;
  flags = static_cast<std::uint8_t>((flags & ~kHeld) | kUp);
}

// Creates the mouse entry on the first mouse event. It goes to the front while touches are
// appended, and beginFrame does not remove it, so front() is the mouse from then on. The insert
// moves other entries, so pointers taken earlier are no longer valid.
Pointer& InputState::ensureMouse() {
  if (!mousePresent_) {
    mousePresent_ = true;
    Pointer m;
    m.id = kMousePointerId;
    pointers_.insert(pointers_.begin(), m);
  }
  return pointers_.front();
}

void InputState::setMultiTouchEnabled(bool enabled) {
  multiTouch_ = enabled;
  if (enabled) {
    ignoredTouches_.clear();  // fingers already down stay unseen; the next ones count
    return;
  }
  // Switching to single touch keeps the first held touch in the list and cancels the others at
  // once.
  bool kept = false;
  for (Pointer& p : pointers_) {
    if (p.isMouse() || !p.held) continue;
    if (!kept) {
      kept = true;
      continue;
    }
    // Ended for widgets this frame; the finger's later events are ignored until it lifts.
    p.held = false;
    // Both flags are set, so code that watches for releases sees an end while phase() reports
    // Canceled.
    p.releasedThisFrame = true;
    p.canceled = true;
    ignoredTouches_.push_back(p.id);
  }
}

Pointer* InputState::touchById(int id) {
  for (Pointer& p : pointers_) {
    // The mouse is skipped, so a touch event cannot alter its entry even if the ids match.
    if (!p.isMouse() && p.id == id) return &p;
  }
  return nullptr;
}

void InputState::refreshPadNames() {
  padNames_.clear();
  int last = -1;
  for (int i = 0; i < kMaxGamepads; ++i) {
    if (pads_[static_cast<std::size_t>(i)].connected) last = i;
  }
  // The list runs up to the last connected pad, with empty strings for gaps, so that an index is
  // also the pad number. With pads 0 and 2 connected it has three entries, the middle one empty;
  // with none it is empty.
  for (int i = 0; i <= last; ++i) {
    const Pad& p = pads_[static_cast<std::size_t>(i)];
    padNames_.push_back(p.connected ? p.name : std::string());
  }
}

void InputState::apply(const InputEvent& e) {
  switch (e.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const int code = static_cast<int>(e.key);
      const bool down = e.type == InputEventType::KeyDown;
      if (code >= keyCode(Key::Mouse0) && code < keyCode(Key::JoystickButton0)) {
        // Passed on as a real mouse event so that the pointer entry follows too. The new event is
        // not a key event, so this goes one level deep.
        apply(down ? InputEvent::mouseButtonDown(code - keyCode(Key::Mouse0))
                   : InputEvent::mouseButtonUp(code - keyCode(Key::Mouse0)));
      } else if (code >= keyCode(Key::JoystickButton0) && code < kKeyCodeCount) {
        const auto b = static_cast<GamepadButton>(code - keyCode(Key::JoystickButton0));
        // A joystick key code names no pad, so its events are given to pad 0.
        apply(down ? InputEvent::gamepadButtonDown(0, b) : InputEvent::gamepadButtonUp(0, b));
      } else if (code > 0 && code < kKeyCodeCount) {
        std::uint8_t& flags = keys_[static_cast<std::size_t>(code)];
        if (down) {
          press(flags, anyKeyDown_);
        } else {
          release(flags);
        }
      }
      break;
    }
    case InputEventType::MouseMove: {
      Pointer& m = ensureMouse();
      // Motion adds up over the frame: moves from 10 to 14 and then to 11 leave a delta of 1.
      m.delta += e.position - m.position;
      m.position = e.position;
      break;
    }
    // Relative motion changes the delta but not the position.
    case InputEventType::MouseDelta: ensureMouse().delta += e.delta; break;
    case InputEventType::MouseButtonDown:
    case InputEventType::MouseButtonUp: {
      if (e.button < 0 || e.button >= kMouseButtonCount) break;
      Pointer& m = ensureMouse();
      std::uint8_t& flags = mouseButtons_[static_cast<std::size_t>(e.button)];
      // Read before press or release changes the flags. It keeps a repeated down from moving
      // pressPosition, and an up without a press from ending the pointer. Only button 0 drives the
      // pointer's press state.
      const bool wasHeld = flags & kHeld;
      if (e.type == InputEventType::MouseButtonDown) {
        press(flags, anyKeyDown_);
        if (e.button == 0 && !wasHeld) {
          m.held = true;
          m.pressedThisFrame = true;
          m.pressPosition = m.position;
        }
      } else {
        release(flags);
        if (e.button == 0 && wasHeld) {
          m.held = false;
          m.releasedThisFrame = true;
        }
      }
      break;
    }
    case InputEventType::Scroll: scroll_ += e.delta; break;
    case InputEventType::TouchDown: {
      Pointer* t = touchById(e.id);
      // With multi-touch off, a second finger is refused and its id remembered, so its later
      // events cannot make it the active touch once the first finger lifts. A touch lifted earlier
      // in this frame no longer counts as held and does not block a new one.
      if (!t && !multiTouch_) {
        const bool ignored = std::find(ignoredTouches_.begin(), ignoredTouches_.end(), e.id) != ignoredTouches_.end();
        const bool another =
            std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.isMouse() && p.held; });
        if (ignored || another) {
          if (!ignored) ignoredTouches_.push_back(e.id);
          break;
        }
      }
      if (t && t->held) {
        // A repeated down for a finger already on the screen is a move.
        t->delta += e.position - t->position;
        t->position = e.position;
        break;
      }
      if (!t) {
        Pointer fresh;
        fresh.id = e.id;
        pointers_.push_back(fresh);
        t = &pointers_.back();
        // A new entry starts at the touch point, so the delta added below is zero. A reused entry
        // adds the distance from where the finger lifted.
        t->position = e.position;
      }
      // A finger lifted earlier this frame and put down again keeps its entry (and both flags).
      t->delta += e.position - t->position;
      t->position = e.position;
      t->pressPosition = e.position;
      t->held = true;
      t->pressedThisFrame = true;
      t->canceled = false;
      break;
    }
    case InputEventType::TouchMove:
    case InputEventType::TouchUp: {
      // Done before the lookup because an ignored finger may have no entry, and the break below
      // would leave its id in the list.
      if (e.type == InputEventType::TouchUp) std::erase(ignoredTouches_, e.id);
      Pointer* t = touchById(e.id);
      // Events of fingers that were refused, or have already lifted, end here.
      if (!t || !t->held) break;
      t->delta += e.position - t->position;
      t->position = e.position;
      if (e.type == InputEventType::TouchUp) {
        // The entry stays in the list, no longer held, so the release can be read this frame; the
        // next beginFrame removes it.
        t->held = false;
        t->releasedThisFrame = true;
      }
      break;
    }
    case InputEventType::TouchCancel: {
      std::erase(ignoredTouches_, e.id);
      Pointer* t = touchById(e.id);
      if (!t || !t->held) break;
      t->held = false;
      // A cancel leaves position and delta as the last move set them.
      t->releasedThisFrame = true;
      t->canceled = true;
      break;
    }
    case InputEventType::GamepadConnected: {
      if (e.pad < 0 || e.pad >= kMaxGamepads) break;
      Pad& p = pads_[static_cast<std::size_t>(e.pad)];
      p.connected = true;
      p.name = e.text;
      refreshPadNames();
      break;
    }
    case InputEventType::GamepadDisconnected: {
      if (e.pad < 0 || e.pad >= kMaxGamepads) break;
      Pad& p = pads_[static_cast<std::size_t>(e.pad)];
      // Released one by one, not just zeroed, so that buttons held at the moment of unplugging
      // give an up edge this frame.
      for (std::uint8_t& b : p.buttons) release(b);
      p.axes.fill(0.0f);
      p.connected = false;
      refreshPadNames();
      break;
    }
    case InputEventType::GamepadButtonDown:
    case InputEventType::GamepadButtonUp: {
      if (e.pad < 0 || e.pad >= kMaxGamepads || e.button < 0 || e.button >= kGamepadButtonCount) break;
      Pad& p = pads_[static_cast<std::size_t>(e.pad)];
      if (!p.connected) {  // a pad that sends input exists, announced or not
        p.connected = true;
        p.name = "Gamepad";
        refreshPadNames();
      }
      std::uint8_t& flags = p.buttons[static_cast<std::size_t>(e.button)];
      if (e.type == InputEventType::GamepadButtonDown) {
        press(flags, anyKeyDown_);
      } else {
        release(flags);
      }
      break;
    }
    case InputEventType::GamepadAxisMotion: {
      const int a = static_cast<int>(e.axis);
      if (e.pad < 0 || e.pad >= kMaxGamepads || a < 0 || a >= kGamepadAxisCount) break;
      Pad& p = pads_[static_cast<std::size_t>(e.pad)];
      if (!p.connected) {
        p.connected = true;
        p.name = "Gamepad";
        refreshPadNames();
      }
      // NaN passes through std::clamp unchanged, so non-finite values are turned into 0 first.
      // Others are limited: 1.2 is stored as 1.
      p.axes[static_cast<std::size_t>(a)] = std::isfinite(e.value) ? std::clamp(e.value, -1.0f, 1.0f) : 0.0f;
      break;
    }
    case InputEventType::ScreenSize: setScreenSize(e.position.x, e.position.y); break;
    case InputEventType::Network:
      // The count rises with every report, even when the reachable state stays the same.
      ++networkReports_;
      reportedReachable_ = e.value != 0.0f;
      break;
  }
}

// Lets go of everything held through the normal release path, so up edges appear until the next
// beginFrame. Pad axes keep their values.
void InputState::releaseAll() {
  for (std::uint8_t& k : keys_) release(k);
  for (std::uint8_t& b : mouseButtons_) release(b);
  for (Pad& p : pads_) {
    for (std::uint8_t& b : p.buttons) release(b);
  }
  for (Pointer& p : pointers_) {
    if (!p.held) continue;
    p.held = false;
    p.releasedThisFrame = true;
    // Touches end as Canceled, while a held mouse ends as a plain release.
    p.canceled = !p.isMouse();
  }
  // With the list empty, a finger that was refused earlier is treated as new on its next down
  // event.
  ignoredTouches_.clear();
}

}  // namespace zq
