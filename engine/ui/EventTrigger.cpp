/*
 * Describes the eight event lists under their member names, so scene data can bind calls to them;
 * the inline handlers invoke the matching list without passing pointer data.
 */
#include "engine/ui/EventTrigger.h"

namespace zq {

void EventTrigger::describe(Describer<EventTrigger>& d) {
  d.field("pointerDown", &EventTrigger::pointerDown)
      .field("pointerUp", &EventTrigger::pointerUp)
      .field("pointerClick", &EventTrigger::pointerClick)
      .field("pointerEnter", &EventTrigger::pointerEnter)
      .field("pointerExit", &EventTrigger::pointerExit)
      .field("beginDrag", &EventTrigger::beginDrag)
      .field("drag", &EventTrigger::drag)
      .field("endDrag", &EventTrigger::endDrag);
}

}  // namespace zq
