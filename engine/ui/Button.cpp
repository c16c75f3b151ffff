/*
 * Routes pointer clicks and the described Press operation through one interactable check before
 * onClick is invoked.
 */
#include "engine/ui/Button.h"

namespace zq {

void Button::press() {
  if (!isInteractable()) return;
  onClick.invoke();
}

void Button::onPointerClick(PointerEventData&) { press(); }

void Button::describe(Describer<Button>& d) {
  describeSelectable(d);
  d.field("onClick", &Button::onClick).operation("Press", &Button::press);
}

}  // namespace zq
