/*
 * Keeps an on/off state and shows it through a graphic's alpha; a click goes through setIsOn(),
 * which notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace zq {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  showCheckMark();
  // Runs last, so a listener finds isOn() and the check mark already updated, and setting the same
  // state again returns early.
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showCheckMark();
}

void Toggle::showCheckMark() {
  if (Graphic* g = graphic.get()) g->crossFadeAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::awake() { showCheckMark(); }

void Toggle::onPointerClick(PointerEventData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::describe(Describer<Toggle>& d) {
  describeSelectable(d);
  d.field("isOn", &Toggle::isOn_)
      .field("graphic", &Toggle::graphic)
      .field("onValueChanged", &Toggle::onValueChanged)
      .operation("SetIsOn", &Toggle::setIsOn);
}

}  // namespace zq
