/*
 * Turns a number or a pointer position into a scroll position and lays the handle out from it.
 * Both setters pass their input through snap() before storing it in value_, and updateVisuals()
 * then derives the handle's anchors from value_, size and direction. A pointer ends in setValue(),
 * so it notifies listeners just as a call from code does.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace zq {

float Scrollbar::snap(float v) const {
  if (!std::isfinite(v)) v = 0.0f;
  v = std::clamp(v, 0.0f, 1.0f);
  // Five steps make four intervals, so 0.3 becomes round(1.2) / 4 = 0.25. One step would divide by
  // zero.
  if (numberOfSteps > 1) {
    const float steps = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  return v;
}

void Scrollbar::setValue(float v) {
  const float next = snap(v);
  const bool changed = next != value_;
  value_ = next;
  updateVisuals();
  if (changed) onValueChanged.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float v) {
  value_ = snap(v);
  updateVisuals();
}

void Scrollbar::updateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  const int axis = axisOf(direction);
  const float s = std::clamp(size, 0.0f, 1.0f);
  // The handle travels only the part of the track it leaves uncovered: value 0.5 with size 0.2
  // gives anchors 0.4 and 0.6.
  float start = value_ * (1.0f - s);
  if (isReversed(direction)) start = 1.0f - start - s;
  handle->anchorMin[axis] = start;
  handle->anchorMax[axis] = start + s;
}

void Scrollbar::setFromPointer(const PointerEventData& e) {
  RectTransform* track = parentRectOf(handleRect.get());
  if (!track) track = rectTransform();
  float n = 0.0f;
  if (!track || !trackFraction(*track, e.position, direction, n)) return;
  // Inverts the layout of updateVisuals(). A handle filling the track has no travel to divide by,
  // so it gives 0.
  const float s = std::clamp(size, 0.0f, 1.0f);
  // The handle's centre follows the pointer.
  setValue(s >= 1.0f ? 0.0f : (n - s * 0.5f) / (1.0f - s));
}

void Scrollbar::awake() { setValueWithoutNotify(value_); }

void Scrollbar::describe(Describer<Scrollbar>& d) {
  describeSelectable(d);
  d.field("value", &Scrollbar::value_)
      .field("size", &Scrollbar::size)
      .field("numberOfSteps", &Scrollbar::numberOfSteps)
      .field("direction", &Scrollbar::direction)
      .field("handleRect", &Scrollbar::handleRect)
      .field("onValueChanged", &Scrollbar::onValueChanged)
      .operation("SetValue", &Scrollbar::setValue);
}

}  // namespace zq
