/*
 * Tracks which device player One is using and turns the gamepad's trigger and DPAD axes into
 * button-like answers. awake picks the configuration names, hands one to the input manager through
 * setDevice and only then publishes the adapter in g_instance, through which the static queries
 * find it. After that, update looks for activity on the other device and takes one axis sample per
 * frame, while a routine watches for the last joystick going away. Pressed and released come from
 * comparing the last two samples, so update has to run each frame for them to be right.
 */
#include "game/shooter/input/InputAdapter.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputManager.h"
#include "engine/input/OperatingSystem.h"
#include "engine/input/TouchControls.h"
#include "engine/log/Log.h"

namespace zq::Strikeframe {
namespace {

// onDestroy does not clear this: the reference reads as null once the adapter is destroyed, which
// lets the next adapter take over.
Ref<InputAdapter> g_instance;
// Keeps queries made every frame from flooding the log. A starting adapter clears it, so losing
// that adapter later is reported once more.
bool g_reportedMissing = false;

constexpr int kJoystickButtons = 20;

// The adapter every static acts on; with none, one line in the log until one starts.
InputAdapter* adapter() {
  if (InputAdapter* a = g_instance.get()) return a;
  if (!g_reportedMissing) {
    g_reportedMissing = true;
    Log::error("InputAdapter: the scene has no input adapter; the input reads as keyboard and mouse");
  }
  return nullptr;
}

// The query's answer on the adapter when it reads a joystick; false otherwise.
template <class Query>
bool onJoystick(Query query) {
  // The adapter is checked before the device, so a query never runs on null. The callers pass
  // lambdas written inside the class's own members, which is how they can reach the private
  // samples.
  const InputAdapter* a = adapter();
  return a && InputAdapter::inputDevice() == InputDevice::Joystick && query(*a);
}

// The relative term is always smaller than the value itself, so only the tiny absolute term can
// decide: in practice just zero passes. A stick noise of 0.001 already counts as not zero.
bool approximatelyZero(float v) {
  return std::fabs(v) < std::max(1e-6f * std::fabs(v), 8.0f * std::numeric_limits<float>::denorm_min());
}

// The four directions are independent flags, so a diagonal sets two of them.
struct Directions {
  bool left, right, up, down;
};
// Up is positive y. The limits are inclusive and need full deflection: (1, 0.9) gives right only,
// (1, 1) gives right and up.
Directions directionsOf(glm::vec2 v) { return {v.x <= -1.0f, v.x >= 1.0f, v.y >= 1.0f, v.y <= -1.0f}; }

}  // namespace

// ---------------------------------------------------------------- start-up

void InputAdapter::awake() {
  // A second adapter leaves before it touches the configuration, the device or the cursor, so the
  // running one keeps its state.
  if (InputAdapter* other = g_instance.get(); other && other != this) {
    world().destroy(*this);
    return;
  }
  InputManager::Find(world());  // the scene's manager may come later in the scene
  // Must come before setDevice, which passes on the names chosen here; until then they are empty.
  chooseConfigurations();
  // The device field already holds this value, but the call is still needed to give the input
  // manager its configuration.
  setDevice(InputDevice::KeyboardAndMouse);
  g_instance = this;
  g_reportedMissing = false;
  joystickCount_ = static_cast<int>(InputManager::GetJoystickNames().size());
  lastInputDeviceCheck_ = world().time().deltaTime();
  // Keeps the whole object, not just this component. An adapter in the next scene then finds this
  // one in g_instance and removes itself.
  if (keepAcrossScenes) world().keepAcrossLoads(object());
  startRoutine(updateJoystickCount());
}

// Repeats the set-up part of awake, in the same order. When this adapter is already the instance
// nothing happens, so an extra call neither resets the device nor notifies the handlers.
void InputAdapter::OnInitializeAfterScriptReload() {
  InputAdapter* current = g_instance.get();
  if (current && current != this) {
    Log::warning("You have multiple InputAdapter instances in the scene!");
    return;
  }
  if (current) return;
  InputManager::Find(world());
  chooseConfigurations();
  setDevice(InputDevice::KeyboardAndMouse);
  g_instance = this;
  g_reportedMissing = false;
  joystickCount_ = static_cast<int>(InputManager::GetJoystickNames().size());
  lastInputDeviceCheck_ = world().time().deltaTime();
}

// Copies the settings into the names actually used. Changing a public configuration setting
// afterwards has no effect until this runs again.
void InputAdapter::chooseConfigurations() {
  keyboardConfiguration_ = keyboardConfiguration;
  switch (operatingSystem(world())) {
    case OperatingSystem::MacOS: joystickConfiguration_ = osxJoystickConfiguration; break;
    case OperatingSystem::Linux: joystickConfiguration_ = linuxJoystickConfiguration; break;
    case OperatingSystem::Windows: joystickConfiguration_ = windowsJoystickConfiguration; break;
    default:
      Log::warning("Unsupported XBOX 360 Controller driver. The default Windows driver configuration has been chosen.");
      joystickConfiguration_ = windowsJoystickConfiguration;
      break;
  }
}

void InputAdapter::onDestroy() {
  stopAllRoutines();
  // Joystick mode hides the cursor, and with the adapter gone no later switch here would bring it
  // back.
  TouchControls::of(world()).setCursorVisible(true);
}

// ---------------------------------------------------------------- the device

void InputAdapter::setDevice(InputDevice device) {
  // Applies the device even if it is the current one; callers that want to skip that compare
  // first, as setInputDevice does. The field is set before anything else so that handlers asking
  // for the device get the new one.
  inputDevice_ = device;
  TouchControls& controls = TouchControls::of(world());
  if (device == InputDevice::Joystick) {
    controls.setCursorVisible(false);
    InputManager::SetInputConfiguration(joystickConfiguration_, PlayerID::One);
    Log::info("Current Input Device: Joystick");
  } else {
    controls.setCursorVisible(true);
    InputManager::SetInputConfiguration(keyboardConfiguration_, PlayerID::One);
    Log::info("Current Input Device: KeyboardAndMouse");
  }
  // The resets follow the change of configuration, so they act on the new one, and they come
  // before the handlers, which therefore run with the switch complete.
  InputManager::ResetInputConfiguration(PlayerID::One);
  InputManager::ResetInputAxes();
  if (!inputDeviceChanged_.empty()) inputDeviceChanged_.invoke(device);
}

// Tells joystick buttons from other keys, since anyKey alone does not say which device was used.
// It scans consecutive key codes from firstJoystickKey_.
bool InputAdapter::joystickButtonHeld() const {
  for (int i = 0; i < kJoystickButtons; ++i) {
    if (InputManager::GetKey(static_cast<Key>(firstJoystickKey_ + i))) return true;
  }
  return false;
}

// With a key down, the device follows from whether a joystick button is among those held; without
// one, any input of the other configuration, such as an axis, causes the switch. If a keyboard key
// and a joystick button are held together the joystick wins: it stays when current and takes over
// when not.
void InputAdapter::checkDevice() {
  ++deviceChecks_;
  const bool anyKey = InputManager::anyKey();
  if (inputDevice_ == InputDevice::Joystick) {
    if (anyKey ? !joystickButtonHeld() : InputManager::AnyInput(keyboardConfiguration_)) {
      setDevice(InputDevice::KeyboardAndMouse);
    }
  } else if (anyKey ? joystickButtonHeld() : InputManager::AnyInput(joystickConfiguration_)) {
    // Switching looks at activity only: the joystick count matters to the public setter.
    setDevice(InputDevice::Joystick);
  }
}

void InputAdapter::update() {
  if (g_instance.get() != this) return;  // a second adapter, on its way out
  const double now = world().time().time();
  // At 15 checks per second the interval is about 0.067 s. Zero or less gives infinity, which
  // avoids the division and leaves checkInputDeviceEveryFrame as the only way to a check.
  const double interval =
      inputDeviceChecksPerSecond > 0 ? 1.0 / static_cast<float>(inputDeviceChecksPerSecond) : std::numeric_limits<double>::infinity();
  if (allowRealtimeInputDeviceSwitch && (checkInputDeviceEveryFrame || now >= lastInputDeviceCheck_ + interval)) {
    checkDevice();
    // Counts from now rather than adding the interval, so a long frame is followed by normal
    // spacing and not by a burst of late checks.
    lastInputDeviceCheck_ = now;
  }
  // Runs every frame, even when no check is due, and after the check, so a switch made in this
  // frame already decides whether the axes are read or cleared.
  sample();
}

void InputAdapter::sample() {
  if (inputDevice_ == InputDevice::Joystick) {
    // The old sample must be moved before the new one is read, or both would be equal and no press
    // or release would ever show.
    lastDpadValues_ = currentDpadValues_;
    currentDpadValues_ = {InputManager::GetAxis(dpadHorizontalAxis, PlayerID::One),
                          InputManager::GetAxis(dpadVerticalAxis, PlayerID::One)};
    lastTriggerValues_ = currentTriggerValues_;
    currentTriggerValues_ = {InputManager::GetAxis(leftTriggerAxis, PlayerID::One),
                             InputManager::GetAxis(rightTriggerAxis, PlayerID::One)};
  } else {
    // Clearing both samples makes a return to the joystick start from rest: a trigger already
    // fully down then counts as pressed on the first sample.
    lastDpadValues_ = currentDpadValues_ = glm::vec2(0.0f);
    lastTriggerValues_ = currentTriggerValues_ = glm::vec2(0.0f);
  }
}

// Covers the loss of the last joystick, which checkDevice cannot see because it looks at activity
// only. Finding a joystick just updates the count; it never switches to it.
Routine InputAdapter::updateJoystickCount() {
  for (;;) {
    joystickCount_ = static_cast<int>(InputManager::GetJoystickNames().size());
    if (inputDevice_ == InputDevice::Joystick && joystickCount_ == 0) {
      Log::warning("Lost connection with joystick. Switching to keyboard and mouse input.");
      setDevice(InputDevice::KeyboardAndMouse);
    }
    if (updateJoystickCountInterval > 0.0f) {
      co_await waitSeconds(updateJoystickCountInterval);
    } else {
      // An interval of 0 or less means once per frame. The wait is still needed, because without
      // it the loop would never give control back.
      co_await nextFrame();
    }
  }
}

// ---------------------------------------------------------------- button-style queries

bool InputAdapter::dpadHeld(glm::vec2 v, InputDPADButton b) {
  // A single direction also holds during a diagonal: at (1, 1) Right, Up and Right_Up are all
  // true. Any has no full-deflection limit, so (0.2, 0) counts for Any but not for Right.
  const Directions d = directionsOf(v);
  switch (b) {
    case InputDPADButton::Left: return d.left;
    case InputDPADButton::Right: return d.right;
    case InputDPADButton::Up: return d.up;
    case InputDPADButton::Down: return d.down;
    case InputDPADButton::Left_Up: return d.left && d.up;
    case InputDPADButton::Right_Up: return d.right && d.up;
    case InputDPADButton::Left_Down: return d.left && d.down;
    case InputDPADButton::Right_Down: return d.right && d.down;
    case InputDPADButton::Any: return !approximatelyZero(v.x) || !approximatelyZero(v.y);
  }
  return false;
}

// Pressed (or released) this sample: for a diagonal, both of its directions on the same sample.
bool InputAdapter::dpadEdge(InputDPADButton b, bool pressed) const {
  // A release is a press with the samples swapped. For Right going from (1, 0) to (0, 0), the
  // released query compares from (0, 0) to (1, 0) and finds the edge.
  const glm::vec2 from = pressed ? lastDpadValues_ : currentDpadValues_;
  const glm::vec2 to = pressed ? currentDpadValues_ : lastDpadValues_;
  // Each axis is judged alone, so going from (1, 0) to (1, 1) is a new press of Any although the
  // pad was already in use. A jump from -1 to 1 is none, as neither sample is zero.
  if (b == InputDPADButton::Any) {
    return (approximatelyZero(from.x) && !approximatelyZero(to.x)) ||
           (approximatelyZero(from.y) && !approximatelyZero(to.y));
  }
  // A diagonal needs two such edges: from (1, 0) to (1, 1) Up is pressed but Right_Up is not,
  // because Right was held before.
  const auto edge = [&](InputDPADButton single) { return dpadHeld(to, single) && !dpadHeld(from, single); };
  switch (b) {
    case InputDPADButton::Left_Up: return edge(InputDPADButton::Left) && edge(InputDPADButton::Up);
    case InputDPADButton::Right_Up: return edge(InputDPADButton::Right) && edge(InputDPADButton::Up);
    case InputDPADButton::Left_Down: return edge(InputDPADButton::Left) && edge(InputDPADButton::Down);
    case InputDPADButton::Right_Down: return edge(InputDPADButton::Right) && edge(InputDPADButton::Down);
    default: return edge(b);
  }
}

// x holds the left trigger and y the right one, as sample stores them. A trigger at 0.9 is not
// held.
bool InputAdapter::triggerHeld(glm::vec2 v, InputTriggerButton b) {
  switch (b) {
    case InputTriggerButton::Left: return v.x >= 1.0f;
    case InputTriggerButton::Right: return v.y >= 1.0f;
    case InputTriggerButton::Any: return v.x >= 1.0f || v.y >= 1.0f;
  }
  return false;
}

bool InputAdapter::triggerEdge(InputTriggerButton button, bool pressed) const {
  const glm::vec2 from = pressed ? lastTriggerValues_ : currentTriggerValues_;
  const glm::vec2 to = pressed ? currentTriggerValues_ : lastTriggerValues_;
  const auto edge = [&](InputTriggerButton t) { return triggerHeld(to, t) && !triggerHeld(from, t); };
  // Tests each trigger's edge instead of the combined held state, so pulling the right trigger
  // while the left is down still counts as a press.
  if (button == InputTriggerButton::Any) return edge(InputTriggerButton::Left) || edge(InputTriggerButton::Right);
  return edge(button);
}

// The button-style queries read the samples on a joystick only; on keyboard and mouse they are false.
bool InputAdapter::GetDPADButton(InputDPADButton b) {
  return onJoystick([b](const InputAdapter& a) { return dpadHeld(a.currentDpadValues_, b); });
}
bool InputAdapter::GetDPADButtonDown(InputDPADButton b) {
  return onJoystick([b](const InputAdapter& a) { return a.dpadEdge(b, true); });
}
bool InputAdapter::GetDPADButtonUp(InputDPADButton b) {
  return onJoystick([b](const InputAdapter& a) { return a.dpadEdge(b, false); });
}
bool InputAdapter::GetTriggerButton(InputTriggerButton b) {
  return onJoystick([b](const InputAdapter& a) { return triggerHeld(a.currentTriggerValues_, b); });
}
bool InputAdapter::GetTriggerButtonDown(InputTriggerButton b) {
  return onJoystick([b](const InputAdapter& a) { return a.triggerEdge(b, true); });
}
bool InputAdapter::GetTriggerButtonUp(InputTriggerButton b) {
  return onJoystick([b](const InputAdapter& a) { return a.triggerEdge(b, false); });
}

// ---------------------------------------------------------------- statics

InputAdapter* InputAdapter::Instance() { return adapter(); }

InputDevice InputAdapter::inputDevice() {
  const InputAdapter* a = adapter();
  return a ? a->inputDevice_ : InputDevice::KeyboardAndMouse;
}

void InputAdapter::setInputDevice(InputDevice device) {
  InputAdapter* a = adapter();
  if (!a || device == a->inputDevice_) return;
  // Asks the manager afresh, because joystickCount_ can be as old as updateJoystickCountInterval.
  const bool joystickConnected = !InputManager::GetJoystickNames().empty();
  a->setDevice(device == InputDevice::Joystick && joystickConnected ? InputDevice::Joystick
                                                                     : InputDevice::KeyboardAndMouse);
}

// The static empty string gives the reference something to point at when there is no adapter.
// Otherwise it points into the adapter and is valid only while that lives.
const std::string& InputAdapter::KeyboardConfiguration() {
  static const std::string none;
  const InputAdapter* a = adapter();
  return a ? a->keyboardConfiguration_ : none;
}

const std::string& InputAdapter::JoystickConfiguration() {
  static const std::string none;
  const InputAdapter* a = adapter();
  return a ? a->joystickConfiguration_ : none;
}

glm::vec3 InputAdapter::mousePosition() { return glm::vec3(InputManager::mousePosition(), 0.0f); }
// These plain queries go straight to the input manager, so they work and stay silent in the log
// without an adapter.
float InputAdapter::GetAxis(std::string_view name) { return InputManager::GetAxis(name, PlayerID::One); }
bool InputAdapter::GetButton(std::string_view name) { return InputManager::GetButton(name, PlayerID::One); }
bool InputAdapter::GetButtonDown(std::string_view name) { return InputManager::GetButtonDown(name, PlayerID::One); }
bool InputAdapter::GetButtonUp(std::string_view name) { return InputManager::GetButtonUp(name, PlayerID::One); }
bool InputAdapter::GetMouseButton(int button) { return InputManager::GetMouseButton(button); }
bool InputAdapter::GetMouseButtonDown(int button) { return InputManager::GetMouseButtonDown(button); }
bool InputAdapter::GetMouseButtonUp(int button) { return InputManager::GetMouseButtonUp(button); }

// Reads the axis now instead of the stored sample and returns partial values: a half-pulled
// trigger can give 0.5 while GetTriggerButton is still false.
float InputAdapter::GetTriggerAxis(InputTriggerAxis axis) {
  const InputAdapter* a = adapter();
  if (!a || a->inputDevice_ != InputDevice::Joystick) return 0.0f;
  return InputManager::GetAxis(axis == InputTriggerAxis::Left ? a->leftTriggerAxis : a->rightTriggerAxis, PlayerID::One);
}

float InputAdapter::GetDPADAxis(InputDPADAxis axis) {
  const InputAdapter* a = adapter();
  if (!a || a->inputDevice_ != InputDevice::Joystick) return 0.0f;
  return InputManager::GetAxis(axis == InputDPADAxis::Horizontal ? a->dpadHorizontalAxis : a->dpadVerticalAxis,
                               PlayerID::One);
}

void InputAdapter::ResetInputAxes() {
  InputManager::ResetInputConfiguration(PlayerID::One);
  InputManager::ResetInputAxes();
}

const std::vector<std::string>& InputAdapter::GetJoystickNames() { return InputManager::GetJoystickNames(); }
bool InputAdapter::IsUsingJoystick() { return inputDevice() == InputDevice::Joystick; }
bool InputAdapter::IsUsingKeyboardAndMouse() { return inputDevice() == InputDevice::KeyboardAndMouse; }

// Without an adapter the handler is dropped and the id is 0. The list belongs to the adapter, so
// handlers have to be added again when another adapter takes its place.
std::uint64_t InputAdapter::AddInputDeviceChanged(Object& owner, std::function<void(InputDevice)> handler) {
  InputAdapter* a = adapter();
  return a ? a->inputDeviceChanged_.add(owner, std::move(handler)) : 0;
}

void InputAdapter::RemoveInputDeviceChanged(std::uint64_t id) {
  // Uses g_instance directly, so removing a handler after the adapter is gone logs no error.
  if (InputAdapter* a = g_instance.get()) a->inputDeviceChanged_.remove(id);
}

void InputAdapter::describe(Describer<InputAdapter>& d) {
  // Registers the settings only. The chosen configurations, the device and the samples are left
  // out because they are worked out at run time.
  d.field("keepAcrossScenes", &InputAdapter::keepAcrossScenes)
      .field("allowRealtimeInputDeviceSwitch", &InputAdapter::allowRealtimeInputDeviceSwitch)
      .field("checkInputDeviceEveryFrame", &InputAdapter::checkInputDeviceEveryFrame)
      .field("inputDeviceChecksPerSecond", &InputAdapter::inputDeviceChecksPerSecond)
      .field("updateJoystickCountInterval", &InputAdapter::updateJoystickCountInterval)
      .field("keyboardConfiguration", &InputAdapter::keyboardConfiguration)
      .field("windowsJoystickConfiguration", &InputAdapter::windowsJoystickConfiguration)
      .field("osxJoystickConfiguration", &InputAdapter::osxJoystickConfiguration)
      .field("linuxJoystickConfiguration", &InputAdapter::linuxJoystickConfiguration)
      .field("leftTriggerAxis", &InputAdapter::leftTriggerAxis)
      .field("rightTriggerAxis", &InputAdapter::rightTriggerAxis)
      .field("dpadHorizontalAxis", &InputAdapter::dpadHorizontalAxis)
      .field("dpadVerticalAxis", &InputAdapter::dpadVerticalAxis);
}

}  // namespace zq::Strikeframe
