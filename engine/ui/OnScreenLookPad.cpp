/*
 * Feeds the motion of the first finger down to TouchControls as look movement; other fingers are
 * ignored until it lifts or the pad is disabled.
 */
#include "engine/ui/OnScreenLookPad.h"

#include "engine/core/World.h"
#include "engine/input/TouchControls.h"

namespace zq {

void OnScreenLookPad::onPointerDown(PointerEventData& e) {
  if (pointer_ == kNoPointer) pointer_ = e.pointerId;
}

void OnScreenLookPad::onDrag(PointerEventData& e) {
  if (e.pointerId == pointer_) TouchControls::of(world()).addLookDelta(e.delta * sensitivity);
}

void OnScreenLookPad::onPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) pointer_ = kNoPointer;
}

}  // namespace zq
