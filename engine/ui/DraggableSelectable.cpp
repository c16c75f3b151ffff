/*
 * Sets the value on press and drag, after the base press handling and only while interactable.
 */
#include "engine/ui/DraggableSelectable.h"

namespace zq {

void DraggableSelectable::onPointerDown(PointerEventData& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) setFromPointer(e);
}

void DraggableSelectable::onDrag(PointerEventData& e) {
  if (isInteractable()) setFromPointer(e);
}

}  // namespace zq
