// The loader scene: in its first frame it starts loading the scene "SceneToLoad" names in the
// background; the engine switches to it once it is built. A LoadingBar in the same scene shows
// the load's progress.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class loadAScene : public Component {
 public:
  void start() override;

  static void describe(Describer<loadAScene>&) {}
};

}  // namespace zq
