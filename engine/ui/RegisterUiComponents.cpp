/*
 * Adds the UI component types to the global ComponentRegistry in one call, from the canvas and
 * basic widgets to the popups and the on-screen touch controls.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenLookPad.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupCall.h"
#include "engine/ui/popups/PopupKit.h"
#include "engine/ui/popups/PopupView.h"

namespace zq {

void registerUiComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  // The string, not the C++ class name, is what scene files refer to. A class can be renamed while
  // its string stays, but changing a string leaves existing scenes naming a type this function no
  // longer registers.
  r.add<Canvas>("Canvas");
  r.add<CanvasGroup>("CanvasGroup");
  r.add<RectTransform>("RectTransform");
  r.add<Image>("Image");
  r.add<Text>("Text");
  r.add<Button>("Button");
  r.add<Toggle>("Toggle");
  r.add<Slider>("Slider");
  r.add<Scrollbar>("Scrollbar");
  r.add<Dropdown>("Dropdown");
  r.add<EventTrigger>("EventTrigger");
  r.add<Popup>("Popup");
  r.add<PopupView>("PopupView");
  r.add<PopupKit>("PopupKit");
  r.add<PopupCall>("PopupCall");
  r.add<OnScreenStick>("OnScreenStick");
  r.add<OnScreenLookPad>("OnScreenLookPad");
  r.add<OnScreenButton>("OnScreenButton");
}

}  // namespace zq
