// A full-screen view of the popup kit (a main screen, a levels page, a store page): shown and
// hidden at once, without animation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class PopupView : public Component {
 public:
  void show() { object().setActive(true); }
  void hide() { object().setActive(false); }
  bool visible() const { return object().activeSelf(); }

  void Show() { show(); }
  void Hide() { hide(); }

  static void describe(Describer<PopupView>& d);
};

}  // namespace zq
