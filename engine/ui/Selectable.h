// Base of the widgets a pointer operates (button, toggle, slider, scroll bar, dropdown): the
// interactable switch and the state (normal, highlighted, pressed, disabled) that tints the
// target graphic. A widget takes input while it is interactable, active and enabled, and no
// canvas group above it turns interaction off.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace zq {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool interactable = true;
  /// The graphic tinted by the state; the object's own Graphic when not set.
  Ref<Graphic> targetGraphic;
  glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// Interactable, active and enabled, and allowed by every canvas group above.
  bool isInteractable() const;
  SelectionState state() const;
  /// The tint for the current state.
  glm::vec4 stateColor() const;
  /// The graphic being tinted (targetGraphic, or the object's own), or nullptr.
  Graphic* graphic() const;
  RectTransform* rectTransform() const;
  /// Some pointer is pressed on this widget.
  bool isPressed() const { return pressCount_ > 0; }
  /// Some pointer is over this widget.
  bool isHovered() const { return hoverCount_ > 0; }

  void setInteractable(bool on) { interactable = on; }

  void onEnable() override;
  void onDisable() override;
  void onPointerDown(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onPointerEnter(PointerEventData& e) override;
  void onPointerExit(PointerEventData& e) override;

  /// Adds the fields and operations every selectable has to a derived type's description.
  template <class T>
  static void describeSelectable(Describer<T>& d) {
    d.template field<bool>("interactable", &T::interactable)
        .template field<Ref<Graphic>>("targetGraphic", &T::targetGraphic)
        .template field<glm::vec4>("normalColor", &T::normalColor)
        .template field<glm::vec4>("highlightedColor", &T::highlightedColor)
        .template field<glm::vec4>("pressedColor", &T::pressedColor)
        .template field<glm::vec4>("disabledColor", &T::disabledColor);
    d.operation("SetInteractable", static_cast<void (T::*)(bool)>(&T::setInteractable));
  }

 private:
  int pressCount_ = 0;
  int hoverCount_ = 0;
};

}  // namespace zq
