// Hides its object `timeToDeactive` seconds after it was shown (a flash, a label): each frame
// with no countdown running starts one, which then hides the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class selfDeactivate : public Component {
 public:
  float timeToDeactive = 6.0f;  // (s of game time)
  /// A countdown runs.
  bool isDeactiveCalled = false;

  void update() override;
  /// A hidden object's countdown is gone (routines stop with it), so the next show starts anew.
  void onDisable() override { isDeactiveCalled = false; }

  static void describe(Describer<selfDeactivate>& d) {
    d.field("timeToDeactive", &selfDeactivate::timeToDeactive).field("isDeactiveCalled", &selfDeactivate::isDeactiveCalled);
  }

 private:
  Routine hideLater();
};

}  // namespace zq
