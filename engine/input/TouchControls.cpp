/*
 * On-screen presses, releases and look motion are stamped with the current frame number, and the
 * queries compare that stamp with the frame now. The flags therefore lapse when the frame
 * advances, with no reset step. Mouse buttons are read as keys counted up from Mouse0, so an
 * on-screen hold of such a key also reads as a button.
 */
#include "engine/input/TouchControls.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace zq {

TouchControls& TouchControls::of(World& world) {
  if (auto* layer = world.service<TouchControls>()) return *layer;
  return world.ownService(std::make_unique<TouchControls>(InputSystem::install(world).state()));
}

bool TouchControls::key(Key k) const { return state_.key(k) || (valid(k) && holds_[static_cast<std::size_t>(k)] > 0); }

bool TouchControls::keyDown(Key k) const {
  // Stamps start at 0, so without the frame 0 check every key would read as pressed there.
  return state_.keyDown(k) || (valid(k) && pressedFrame_[static_cast<std::size_t>(k)] == frame() && frame() != 0);
}

bool TouchControls::keyUp(Key k) const {
  return state_.keyUp(k) || (valid(k) && releasedFrame_[static_cast<std::size_t>(k)] == frame() && frame() != 0);
}

bool TouchControls::mouseButton(int button) const {
  return button >= 0 && button < kMouseButtonCount && key(static_cast<Key>(keyCode(Key::Mouse0) + button));
}

bool TouchControls::mouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtonCount && keyDown(static_cast<Key>(keyCode(Key::Mouse0) + button));
}

bool TouchControls::mouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtonCount && keyUp(static_cast<Key>(keyCode(Key::Mouse0) + button));
}

float TouchControls::rawAxis(std::string_view name) const {
  const float raw = state_.rawAxis(name);
  if (lookFrame_ != frame()) return raw;
  if (name == "Mouse X") return raw + look_.x;
  if (name == "Mouse Y") return raw + look_.y;
  return raw;
}

void TouchControls::pressKey(Key k) {
  if (!valid(k)) return;
  const auto i = static_cast<std::size_t>(k);
  // Only the step from 0 to 1 stamps a press; a second control raises the count to 2 without
  // another keyDown.
  if (holds_[i]++ == 0) pressedFrame_[i] = frame();
  ++holdCount_;
}

void TouchControls::releaseKey(Key k) {
  if (!valid(k)) return;
  const auto i = static_cast<std::size_t>(k);
  // An unmatched release stops here, or the unsigned count would wrap to 65535.
  if (holds_[i] == 0) return;
  if (--holds_[i] == 0) releasedFrame_[i] = frame();
  --holdCount_;
}

void TouchControls::addLookDelta(glm::vec2 pixels) {
  if (lookFrame_ != frame()) {
    look_ = glm::vec2(0.0f);
    lookFrame_ = frame();
  }
  look_ += pixels;
}

int TouchControls::holds(Key k) const { return valid(k) ? holds_[static_cast<std::size_t>(k)] : 0; }

}  // namespace zq
