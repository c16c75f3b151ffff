// A customisation button shown or hidden by another button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/Show.h"

namespace zq::Strikeframe {

class CustomButtons : public Component {
 public:
  Ref<SceneObject> customButton;

  void ShowButton(bool shown) { setShown(customButton, shown); }

  static void describe(Describer<CustomButtons>& d) {
    d.field("customButton", &CustomButtons::customButton).operation("ShowButton", &CustomButtons::ShowButton);
  }
};

}  // namespace zq::Strikeframe
