// A toggle that never stays on: whenever it changes, it is switched off again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace zq {

class rememberChoice : public Component {
 public:
  Ref<Toggle> myToggle;

  void OnValueChanged() {
    if (Toggle* t = myToggle.get()) t->setIsOn(false);
  }

  static void describe(Describer<rememberChoice>& d) {
    d.field("myToggle", &rememberChoice::myToggle).operation("OnValueChanged", &rememberChoice::OnValueChanged);
  }
};

}  // namespace zq
