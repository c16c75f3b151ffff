/*
 * Turns one finger's press and release into a key press and release on the shared TouchControls
 * layer.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/core/World.h"
#include "engine/input/TouchControls.h"

namespace zq {

void OnScreenButton::onPointerDown(PointerEventData& e) {
  if (pointer_ != kNoPointer || key == Key::None) return;
  pointer_ = e.pointerId;
  heldKey_ = key;
  TouchControls::of(world()).pressKey(heldKey_);
}

void OnScreenButton::onPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) letGo();
}

void OnScreenButton::letGo() {
  pointer_ = kNoPointer;
  // onDisable also ends up here when nothing is held, and then there is no key to release.
  if (heldKey_ == Key::None) return;
  TouchControls::of(world()).releaseKey(heldKey_);
  heldKey_ = Key::None;
}

void OnScreenButton::describe(Describer<OnScreenButton>& d) { d.field("key", &OnScreenButton::key); }

}  // namespace zq
