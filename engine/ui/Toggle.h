// An on/off switch: a click flips it. Changing isOn through setIsOn (a click, code or a bound
// event) calls onValueChanged with the new state; the check mark graphic shows while on.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace zq {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  /// The check mark, shown while on.
  Ref<Graphic> graphic;
  BoolEvent onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the state; onValueChanged runs when it changed.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void awake() override;
  void onPointerClick(PointerEventData& e) override;

  static void describe(Describer<Toggle>& d);

 private:
  void showCheckMark();
  bool isOn_ = true;
};

}  // namespace zq
