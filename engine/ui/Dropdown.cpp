/*
 * Keeps the chosen index within the options, mirrors it in the caption, and opens or closes the
 * list. The open state lives both in expanded_ and in the event system's open dropdown, so show
 * and hide update the two together.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

namespace zq {

void Dropdown::setValue(int index) {
  // With no options last is 0, which keeps the clamp range valid and the value 0. With three
  // options, index 7 becomes 2.
  const int last = std::max(static_cast<int>(options.size()) - 1, 0);
  const int next = std::clamp(index, 0, last);
  const bool changed = next != value_;
  value_ = next;
  // The caption is refreshed before the event runs, so listeners already see the new text.
  refreshShownValue();
  if (changed) onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
  value_ = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  Text* caption = captionText.get();
  if (!caption) return;
  const auto i = static_cast<std::size_t>(value_);
  caption->text = i < options.size() ? options[i] : std::string();
}

void Dropdown::show() {
  if (options.empty()) return;
  expanded_ = true;
  if (World* w = object().world()) {
    if (UiEventSystem* ui = w->service<UiEventSystem>()) ui->setOpenDropdown(this, {});
  }
}

void Dropdown::hide() {
  expanded_ = false;
  if (World* w = object().world()) {
    // Cleared only if this dropdown is the registered one; otherwise hiding it would drop
    // another's open list.
    if (UiEventSystem* ui = w->service<UiEventSystem>(); ui && ui->openDropdown() == this) ui->setOpenDropdown(nullptr, {});
  }
}

UiRect Dropdown::optionRect(int index) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  const UiRect r = rt->screenRect();
  // Rows step down by the widget's height: with r.y 100 and height 30, row 0 has y 70 and row 1
  // has y 40.
  return UiRect{r.x, r.y - static_cast<float>(index + 1) * r.height, r.width, r.height};
}

int Dropdown::optionAt(glm::vec2 screenPoint) const {
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    if (optionRect(i).contains(screenPoint)) return i;
  }
  return -1;
}

// Brings a value from scene data into range and fills the caption without calling listeners.
void Dropdown::awake() { setValueWithoutNotify(value_); }

void Dropdown::onDisable() {
  Selectable::onDisable();
  hide();
}

void Dropdown::onPointerClick(PointerEventData&) {
  if (!isInteractable()) return;
  if (expanded_) {
    hide();
  } else {
    show();
  }
}

void Dropdown::describe(Describer<Dropdown>& d) {
  describeSelectable(d);
  d.field("options", &Dropdown::options)
      .field("value", &Dropdown::value_)
      .field("captionText", &Dropdown::captionText)
      .field("onValueChanged", &Dropdown::onValueChanged)
      .operation("SetValue", &Dropdown::setValue);
}

}  // namespace zq
