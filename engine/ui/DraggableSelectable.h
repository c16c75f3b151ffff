// A widget whose value follows the pointer while pressed and dragged (sliders, scroll bars):
// a press sets the value at once and drags start without the drag threshold.
#pragma once

#include "engine/ui/Selectable.h"

namespace zq {

class DraggableSelectable : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  void onPointerDown(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void onDrag(PointerEventData& e) override;

 protected:
  /// Sets the value from where the pointer is on the widget's track.
  virtual void setFromPointer(const PointerEventData& e) = 0;
};

}  // namespace zq
