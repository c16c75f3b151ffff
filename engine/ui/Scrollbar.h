// A scroll position 0..1 with a handle covering `size` of the track. Pressing or dragging
// puts the handle's centre under the pointer. Setting the value clamps it, snaps it to
// numberOfSteps when that is above 1, and calls onValueChanged when it changed.
#pragma once

#include "engine/ui/DraggableSelectable.h"
#include "engine/ui/SliderDirection.h"
#include "engine/ui/ValueEvent.h"

namespace zq {

class Scrollbar : public DraggableSelectable {
 public:
  /// Fraction of the track the handle covers, 0..1.
  float size = 0.2f;
  /// Positions the value snaps to; 0 or 1 for a free value.
  int numberOfSteps = 0;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// The handle; its parent's rectangle is the track.
  Ref<RectTransform> handleRect;
  FloatEvent onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);

  void awake() override;

  static void describe(Describer<Scrollbar>& d);

 private:
  void setFromPointer(const PointerEventData& e) override;
  float snap(float v) const;
  void updateVisuals();
  float value_ = 0.0f;
};

}  // namespace zq
