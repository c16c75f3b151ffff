// Registers every widget component with ComponentRegistry::global(), under the names scene
// files use: Canvas, CanvasGroup, RectTransform, Image, Text, Button, Toggle, Slider,
// Scrollbar, Dropdown, EventTrigger.
#pragma once

namespace zq {

void registerUiComponents();

}  // namespace zq
