/*
 * Turns SDL events into engine input events, queued in arrival order in pending_. poll() drains
 * SDL's queue, offers each event to the hook and translates the rest; collect() then hands the
 * queue over and empties it, so poll() has to run before the frame that collects. Fingers and
 * controllers are mapped from SDL's ids to small slot numbers that stay fixed while the finger is
 * down or the pad is connected. applyCursor() sets relativeMouse_, which decides whether mouse
 * motion is reported as positions or as deltas.
 */
#include "platform/sdl/input/SdlEventPump.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "platform/sdl/window/SdlWindow.h"

namespace zq {
namespace {

// Maps runs of keys by offset, which needs both enums to number them in the same unbroken order: C
// is two after A on both sides. SDL places 0 after 9, on the main row and the keypad alike, and
// F13 does not follow F12, so these are handled apart. A key without a counterpart gives
// Key::None, which translate() drops.
Key keyFromScancode(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return static_cast<Key>(keyCode(Key::A) + (s - SDL_SCANCODE_A));
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return static_cast<Key>(keyCode(Key::Alpha1) + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return static_cast<Key>(keyCode(Key::F1) + (s - SDL_SCANCODE_F1));
  if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F15) return static_cast<Key>(keyCode(Key::F13) + (s - SDL_SCANCODE_F13));
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return static_cast<Key>(keyCode(Key::Keypad1) + (s - SDL_SCANCODE_KP_1));
  switch (s) {
    case SDL_SCANCODE_0: return Key::Alpha0;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_AC_BACK: return Key::Escape;  // the phone's back key
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
    case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return Key::Quote;
    case SDL_SCANCODE_GRAVE: return Key::BackQuote;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_CAPSLOCK: return Key::CapsLock;
    case SDL_SCANCODE_SCROLLLOCK: return Key::ScrollLock;
    case SDL_SCANCODE_PAUSE: return Key::Pause;
    case SDL_SCANCODE_INSERT: return Key::Insert;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_NUMLOCKCLEAR: return Key::Numlock;
    case SDL_SCANCODE_KP_DIVIDE: return Key::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return Key::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    case SDL_SCANCODE_KP_0: return Key::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return Key::KeypadPeriod;
    case SDL_SCANCODE_KP_EQUALS: return Key::KeypadEquals;
    case SDL_SCANCODE_MENU: return Key::Menu;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_LGUI: return Key::LeftCommand;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_RGUI: return Key::RightCommand;
    default: return Key::None;
  }
}

// SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and middle
// as 2, so subtracting one would swap them. Unknown buttons give -1 and are ignored.
int mouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

int padButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return static_cast<int>(GamepadButton::A);
    case SDL_CONTROLLER_BUTTON_B: return static_cast<int>(GamepadButton::B);
    case SDL_CONTROLLER_BUTTON_X: return static_cast<int>(GamepadButton::X);
    case SDL_CONTROLLER_BUTTON_Y: return static_cast<int>(GamepadButton::Y);
    case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int>(GamepadButton::Back);
    case SDL_CONTROLLER_BUTTON_GUIDE: return static_cast<int>(GamepadButton::Guide);
    case SDL_CONTROLLER_BUTTON_START: return static_cast<int>(GamepadButton::Start);
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return static_cast<int>(GamepadButton::LeftStick);
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return static_cast<int>(GamepadButton::RightStick);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return static_cast<int>(GamepadButton::LeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return static_cast<int>(GamepadButton::RightShoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return static_cast<int>(GamepadButton::DPadUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return static_cast<int>(GamepadButton::DPadDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return static_cast<int>(GamepadButton::DPadLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return static_cast<int>(GamepadButton::DPadRight);
    // The remainder keeps the result within 15 to 19: button 17 gives 15 + 2 = 17, and button 20
    // gives 15.
    default: return 15 + (b % 5);  // extra paddles and the like: unnamed buttons
  }
}

}  // namespace

SdlEventPump::SdlEventPump(SdlWindow& window) : window_(window) {
  pending_.reserve(64);
  // SDL's instance ids start at 0, so an empty slot is marked with -1.
  padIds_.fill(-1);
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
    Log::warning("input: no game controller support ({})", SDL_GetError());
  }
  // Queues the starting size, so the first collect() delivers it without waiting for a resize.
  reportScreenSize();
}

SdlEventPump::~SdlEventPump() {
  // Pads are closed while the controller subsystem is still running.
  for (SDL_GameController* pad : pads_) {
    if (pad) SDL_GameControllerClose(pad);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlEventPump::poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // An event the hook claims skips translate() altogether, so a claimed close or resize has no
    // effect here either.
    if (hook_ && hook_(e)) continue;
    translate(e);
  }
}

// Appends to whatever `out` already holds and ignores the frame number. Clearing afterwards means
// an event is delivered once; events polled over several rounds without a collect() pile up.
void SdlEventPump::collect(std::uint64_t, std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

// Converts window units with the origin at the top left to drawable pixels with the origin at the
// bottom left; the two sizes differ on high-density displays. With a 1280x720 window and a
// 2560x1440 drawable the scale is 2, so (100, 50) becomes (200, 1440 - 100) = (200, 1340).
glm::vec2 SdlEventPump::toPixels(float windowX, float windowY) const {
  // At least 1 each way, so a window of zero size does not divide by zero.
  const glm::vec2 window = glm::max(glm::vec2(window_.windowSize()), glm::vec2(1.0f));
  const glm::vec2 drawable = glm::vec2(window_.drawableSize());
  const glm::vec2 scale = drawable / window;
  return {windowX * scale.x, drawable.y - windowY * scale.y};
}

// Touch positions arrive as fractions of the window from its top left: (0.25, 0.25) on a 1920x1080
// drawable becomes (480, 810).
glm::vec2 SdlEventPump::normalizedToPixels(float x, float y) const {
  const glm::vec2 drawable = glm::vec2(window_.drawableSize());
  return {x * drawable.x, (1.0f - y) * drawable.y};
}

void SdlEventPump::reportScreenSize() {
  const glm::ivec2 size = window_.drawableSize();
  // An empty size is not passed on, so the game keeps the last usable one.
  if (size.x > 0 && size.y > 0) {
    pending_.push_back(InputEvent::screenSize(static_cast<float>(size.x), static_cast<float>(size.y)));
  }
}

// Gives a finger its pointer id, the lowest free slot. If fingers 0 and 1 are down and 0 lifts,
// finger 1 keeps its id and the next finger gets 0.
int SdlEventPump::fingerSlot(SDL_FingerID finger, bool create) {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    // The used flag has to be checked too, because a lifted finger's SDL id stays behind in its
    // slot.
    if (fingerUsed_[i] && fingers_[i] == finger) return static_cast<int>(i);
  }
  // A move or lift of a finger that has no slot must not claim one; translate() drops it.
  if (!create) return -1;
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = finger;
      return static_cast<int>(i);
    }
  }
  return -1;  // more fingers than a hand needs: ignored
}

int SdlEventPump::padSlot(SDL_JoystickID instance) const {
  for (int i = 0; i < kMaxGamepads; ++i) {
    if (pads_[static_cast<std::size_t>(i)] && padIds_[static_cast<std::size_t>(i)] == instance) return i;
  }
  return -1;
}

void SdlEventPump::openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // The device index shifts as devices come and go, while the instance id stays with this
  // connection, so the slot remembers the id.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A pad that already has a slot is not opened twice, even if SDL announces it again.
  if (padSlot(id) >= 0) return;
  auto freeSlot = std::find(pads_.begin(), pads_.end(), nullptr);
  // With all slots taken the pad is left unopened, and its later events find no slot and are
  // dropped.
  if (freeSlot == pads_.end()) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::warning("input: could not open game controller {} ({})", deviceIndex, SDL_GetError());
    return;
  }
  const int slot = static_cast<int>(freeSlot - pads_.begin());
  *freeSlot = pad;
  padIds_[static_cast<std::size_t>(slot)] = id;
  const char* name = SDL_GameControllerName(pad);
  Log::info("input: game controller '{}' in slot {}", name ? name : "?", slot);
  pending_.push_back(InputEvent::gamepadConnected(slot, name ? name : "Gamepad"));
}

// Frees the slot for the next pad without moving the others, so the remaining players keep their
// numbers. An id without a slot is ignored.
void SdlEventPump::closeController(SDL_JoystickID instance) {
  const int slot = padSlot(instance);
  if (slot < 0) return;
  SDL_GameControllerClose(pads_[static_cast<std::size_t>(slot)]);
  pads_[static_cast<std::size_t>(slot)] = nullptr;
  padIds_[static_cast<std::size_t>(slot)] = -1;
  pending_.push_back(InputEvent::gamepadDisconnected(slot));
}

// Appends zero or more engine events for one SDL event. Several cases queue two, and their order
// matters to whoever reads them.
void SdlEventPump::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      // This event covers size changes made by the program as well as those made by the user.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) reportScreenSize();
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key gives one down and, later, one up.
      if (e.key.repeat) break;
      const Key key = keyFromScancode(e.key.keysym.scancode);
      if (key != Key::None) pending_.push_back(e.type == SDL_KEYDOWN ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
      break;
    }
    case SDL_MOUSEMOTION:
      // SDL also imitates a mouse from touches; those events are skipped here and below, as the
      // finger cases already report the touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (relativeMouse_) {
        // SDL's y grows downwards, so it is negated: a motion of 5 down becomes -5.
        pending_.push_back(InputEvent::mouseDelta({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}));
      } else {
        pending_.push_back(InputEvent::mouseMove(toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = mouseButton(e.button.button);
      if (button < 0) break;
      if (!relativeMouse_) {
        // The position goes in ahead of the button, so the press or release counts at the point
        // where it happened. With the cursor locked there is no position to report.
        pending_.push_back(InputEvent::mouseMove(toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
      }
      pending_.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseButtonDown(button) : InputEvent::mouseButtonUp(button));
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL marks the wheel as flipped under natural scrolling; multiplying by -1 restores the
      // ordinary direction.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      pending_.push_back(InputEvent::scroll({flip * e.wheel.preciseX, flip * e.wheel.preciseY}));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A finger going down is the one event that may take a new slot.
      const int id = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      const glm::vec2 p = normalizedToPixels(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) pending_.push_back(InputEvent::touchDown(id, p));
      if (e.type == SDL_FINGERMOTION) pending_.push_back(InputEvent::touchMove(id, p));
      if (e.type == SDL_FINGERUP) {
        pending_.push_back(InputEvent::touchUp(id, p));
        // The slot is released after the lift is queued, so the next finger to land can reuse this
        // id.
        fingerUsed_[static_cast<std::size_t>(id)] = false;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, but for a removed one it is an instance id,
      // hence the different parameters.
      openController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int slot = padSlot(e.cbutton.which);
      if (slot < 0) break;
      const auto button = static_cast<GamepadButton>(padButton(e.cbutton.button));
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      pending_.push_back(down ? InputEvent::gamepadButtonDown(slot, button) : InputEvent::gamepadButtonUp(slot, button));
      // The DPAD is also read as two axes.
      SDL_GameController* pad = pads_[static_cast<std::size_t>(slot)];
      // The axis is worked out from both opposite buttons as they are held now, not from this
      // event alone. With left and right both down it is 1 - 1 = 0, and letting go of left then
      // gives 1 - 0 = 1.
      const auto held = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) ? 1.0f : 0.0f; };
      if (button == GamepadButton::DPadLeft || button == GamepadButton::DPadRight) {
        pending_.push_back(InputEvent::gamepadAxis(
            slot, GamepadAxis::DPadX, held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)));
      }
      if (button == GamepadButton::DPadUp || button == GamepadButton::DPadDown) {
        pending_.push_back(InputEvent::gamepadAxis(
            slot, GamepadAxis::DPadY, held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)));
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int slot = padSlot(e.caxis.which);
      if (slot < 0) break;
      // Raw values run from -32768 to 32767, so the lowest would come out just below -1 without
      // the clamp.
      const float raw = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      GamepadAxis axis = GamepadAxis::LeftX;
      float value = raw;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: axis = GamepadAxis::LeftX; break;
        case SDL_CONTROLLER_AXIS_LEFTY: axis = GamepadAxis::LeftY; value = -raw; break;  // +Y up
        case SDL_CONTROLLER_AXIS_RIGHTX: axis = GamepadAxis::RightX; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: axis = GamepadAxis::RightY; value = -raw; break;
        // Triggers rest at 0 and have no negative side, so anything below 0 is cut off.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: axis = GamepadAxis::LeftTrigger; value = std::max(raw, 0.0f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: axis = GamepadAxis::RightTrigger; value = std::max(raw, 0.0f); break;
        // Leaves without queuing anything; otherwise an unknown axis would be reported as LeftX.
        default: return;
      }
      pending_.push_back(InputEvent::gamepadAxis(slot, axis, value));
      break;
    }
    default:
      break;
  }
}

// Meant to be called repeatedly: relative mode and visibility reach SDL just when they differ from
// the last call, while the window grab is set each time a window exists. Locked switches to
// relative motion, and Confined keeps the pointer inside the window but still reports positions.
void SdlEventPump::applyCursor(CursorLockMode mode, bool visible) {
  const bool relative = mode == CursorLockMode::Locked;
  if (relative != relativeMouse_) {
    SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
    // translate() reads this flag, so it has to change together with SDL's mode.
    relativeMouse_ = relative;
  }
  if (window_.handle()) {
    SDL_SetWindowGrab(window_.handle(), mode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  }
  if (visible != cursorVisible_) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    cursorVisible_ = visible;
  }
}

}  // namespace zq
