// The first-time choice between low and high graphics; either choice fades out and opens the
// start menu a second later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class firstTimeGraphics : public Component {
 public:
  Ref<SceneObject> fade;

  void start() override;

  void SetHigh() { choose(2); }
  void SetLow() { choose(1); }

  static void describe(Describer<firstTimeGraphics>& d);

 private:
  void choose(int quality);
  Routine openStartMenu();
  bool leaving_ = false;
};

}  // namespace zq
