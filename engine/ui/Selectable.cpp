/*
 * Works out a widget's state from its interactable switch, the canvas groups and two pointer
 * counts, and picks the tint for it. The pointer handlers only adjust the counts; state() is
 * computed afresh on each call, so no stored state can go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace zq {

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

SelectionState Selectable::state() const {
  if (!isInteractable()) return SelectionState::Disabled;
  // Pressed needs hovering too: a held pointer that leaves the widget shows Normal, and Pressed
  // again on return.
  if (pressCount_ > 0 && hoverCount_ > 0) return SelectionState::Pressed;
  if (hoverCount_ > 0) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

glm::vec4 Selectable::stateColor() const {
  switch (state()) {
    case SelectionState::Normal: return normalColor;
    case SelectionState::Highlighted: return highlightedColor;
    case SelectionState::Pressed: return pressedColor;
    case SelectionState::Disabled: return disabledColor;
  }
  return normalColor;
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return object().getComponent<Graphic>();
}

RectTransform* Selectable::rectTransform() const { return object().getComponent<RectTransform>(); }

void Selectable::onEnable() {
  // Registers this widget with the graphic as its source of tint.
  if (Graphic* g = graphic()) g->setTintSource(this);
}

void Selectable::onDisable() {
  // Releases and exits that come while disabled never arrive; start clean next time.
  pressCount_ = 0;
  hoverCount_ = 0;
}

void Selectable::onPointerDown(PointerEventData&) { ++pressCount_; }

void Selectable::onPointerUp(PointerEventData&) {
  // An up can arrive after onDisable() has zeroed the count, which must not go negative.
  if (pressCount_ > 0) --pressCount_;
}

void Selectable::onPointerEnter(PointerEventData&) { ++hoverCount_; }

void Selectable::onPointerExit(PointerEventData&) {
  if (hoverCount_ > 0) --hoverCount_;
}

}  // namespace zq
