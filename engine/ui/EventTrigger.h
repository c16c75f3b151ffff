// Scene-bound calls for raw pointer events on its object, for widgets made of plain images:
// the direction buttons bind pointerDown to a "Stay" operation and pointerUp and pointerExit
// to the matching "Escape" one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace zq {

class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  EventList pointerDown;
  EventList pointerUp;
  EventList pointerClick;
  EventList pointerEnter;
  EventList pointerExit;
  EventList beginDrag;
  EventList drag;
  EventList endDrag;

  void onPointerDown(PointerEventData&) override { pointerDown.invoke(); }
  void onPointerUp(PointerEventData&) override { pointerUp.invoke(); }
  void onPointerClick(PointerEventData&) override { pointerClick.invoke(); }
  void onPointerEnter(PointerEventData&) override { pointerEnter.invoke(); }
  void onPointerExit(PointerEventData&) override { pointerExit.invoke(); }
  void onBeginDrag(PointerEventData&) override { beginDrag.invoke(); }
  void onDrag(PointerEventData&) override { drag.invoke(); }
  void onEndDrag(PointerEventData&) override { endDrag.invoke(); }

  static void describe(Describer<EventTrigger>& d);
};

}  // namespace zq
