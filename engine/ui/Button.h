// A push button: a click (press and release on it) calls onClick while it is interactable.
#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace zq {

class Button : public Selectable, public PointerClickHandler {
 public:
  EventList onClick;

  /// Runs onClick as a click would: only while interactable.
  void press();

  void onPointerClick(PointerEventData& e) override;

  static void describe(Describer<Button>& d);
};

}  // namespace zq
