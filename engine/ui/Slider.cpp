/*
 * Keeps a number within two bounds and draws it through the anchors of a fill and a handle. A
 * pointer becomes a fraction of the track, then a value through setNormalizedValue() and
 * setValue(); updateVisuals() goes the other way, from value_ back to a fraction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace zq {

float Slider::clampValue(float v) const {
  // std::clamp needs ordered bounds, and minValue may be above maxValue.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp, so it becomes the lower bound, as either infinity does.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
  const float next = clampValue(v);
  const bool changed = next != value_;
  value_ = next;
  updateVisuals();
  if (changed) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
  value_ = clampValue(v);
  updateVisuals();
}

float Slider::normalizedValue() const {
  // Equal bounds leave no range to divide by.
  if (std::fabs(maxValue - minValue) < 1e-12f) return 0.0f;
  // Inverted bounds work too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) { setValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::updateVisuals() {
  const int axis = axisOf(direction);
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    if (isReversed(direction)) {
      // A reversed fill grows from the far end: n = 0.25 covers 0.75 to 1.
      fill->anchorMin[axis] = 1.0f - n;
      fill->anchorMax[axis] = 1.0f;
    } else {
      fill->anchorMin[axis] = 0.0f;
      fill->anchorMax[axis] = n;
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin[axis] = handle->anchorMax[axis] = isReversed(direction) ? 1.0f - n : n;
  }
}

void Slider::setFromPointer(const PointerEventData& e) {
  RectTransform* track = parentRectOf(handleRect.get());
  if (!track) track = parentRectOf(fillRect.get());
  if (!track) track = rectTransform();
  float n = 0.0f;
  if (track && trackFraction(*track, e.position, direction, n)) setNormalizedValue(n);
}

// Clamps the initial value_ and places the visuals without calling onValueChanged.
void Slider::awake() { setValueWithoutNotify(value_); }

void Slider::describe(Describer<Slider>& d) {
  describeSelectable(d);
  d.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("value", &Slider::value_)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .operation("SetValue", &Slider::setValue);
}

}  // namespace zq
