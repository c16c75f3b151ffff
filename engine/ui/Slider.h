// A value between minValue and maxValue set by pressing or dragging along the widget. The
// fill rectangle's and the handle's anchors follow the value, so they draw the bar. Setting
// the value (pointer, code or bound event) clamps it, rounds it with wholeNumbers, and calls
// onValueChanged when it changed.
#pragma once

#include "engine/ui/DraggableSelectable.h"
#include "engine/ui/SliderDirection.h"
#include "engine/ui/ValueEvent.h"

namespace zq {

class Slider : public DraggableSelectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// Stretched from the start to the value.
  Ref<RectTransform> fillRect;
  /// Placed at the value; its parent's rectangle is the track pointers map onto.
  Ref<RectTransform> handleRect;
  FloatEvent onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);
  /// The value as 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void setNormalizedValue(float n);

  void awake() override;

  static void describe(Describer<Slider>& d);

 private:
  void setFromPointer(const PointerEventData& e) override;
  float clampValue(float v) const;
  void updateVisuals();
  float value_ = 0.0f;
};

}  // namespace zq
