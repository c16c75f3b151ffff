/*
 * Turns one finger's offset from the stick's centre into a deflection and up to four held keys.
 * Press and drag both go through follow, which recomputes everything from the finger's position;
 * release and disable go through letGo, which undoes it. Key changes pass through hold, whose
 * held_ flags remember what was sent to TouchControls.
 */
#include "engine/ui/OnScreenStick.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/RectTransform.h"

namespace zq {

void OnScreenStick::onPointerDown(PointerEventData& e) {
  if (pointer_ != kNoPointer) return;  // a second finger on the stick is ignored
  pointer_ = e.pointerId;
  follow(e.position);
}

void OnScreenStick::onDrag(PointerEventData& e) {
  if (e.pointerId == pointer_) follow(e.position);
}

void OnScreenStick::onPointerUp(PointerEventData& e) {
  if (e.pointerId == pointer_) letGo();
}

void OnScreenStick::follow(glm::vec2 screenPoint) {
  const RectTransform* rt = object().getComponent<RectTransform>();
  const RectTransform::ScreenFrame frame = RectTransform::frameOf(object());
  const glm::vec2 centre = rt ? rt->screenRect().center() : frame.origin;
  // The radius in pixels; the floor keeps the division finite when the radius or scale is zero.
  // With radius 60 and scale 2, a finger 60 pixels to the right gives d = (0.5, 0) and holds only
  // the right key.
  const float reach = std::max(radius * frame.scale.x, 1e-3f);
  glm::vec2 d = (screenPoint - centre) / reach;
  if (const float len = glm::length(d); len > 1.0f) d /= len;
  deflection_ = d;
  hold(0, d.y > deadZone);
  hold(1, d.y < -deadZone);
  hold(2, d.x < -deadZone);
  hold(3, d.x > deadZone);
  if (RectTransform* k = knob.get()) k->anchoredPosition = d * radius;
}

void OnScreenStick::hold(std::size_t direction, bool held) {
  // Only changes reach the layer, so dragging within one direction doesn't press its key again.
  if (held_[direction] == held) return;
  held_[direction] = held;
  const Key keys[4] = {upKey, downKey, leftKey, rightKey};
  TouchControls& layer = TouchControls::of(world());
  if (held) {
    layer.pressKey(keys[direction]);
  } else {
    layer.releaseKey(keys[direction]);
  }
}

void OnScreenStick::letGo() {
  pointer_ = kNoPointer;
  deflection_ = glm::vec2(0.0f);
  for (std::size_t i = 0; i < held_.size(); ++i) hold(i, false);
  if (RectTransform* k = knob.get()) k->anchoredPosition = glm::vec2(0.0f);
}

void OnScreenStick::describe(Describer<OnScreenStick>& d) {
  d.field("radius", &OnScreenStick::radius)
      .field("deadZone", &OnScreenStick::deadZone)
      .field("upKey", &OnScreenStick::upKey)
      .field("downKey", &OnScreenStick::downKey)
      .field("leftKey", &OnScreenStick::leftKey)
      .field("rightKey", &OnScreenStick::rightKey)
      .field("knob", &OnScreenStick::knob);
}

}  // namespace zq
