// A scene's fog setting: fog is on at `density` while this component lives and off again once
// its scene goes, so the next scene starts clear. The colour stays whatever the scene's
// components set (QualitySettings::fogColor).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SceneFog : public Component {
 public:
  /// Exponential squared: visibility exp(-(density * distance)^2).
  float density = 0.02f;

  void awake() override;
  void onDestroy() override;

  static void describe(Describer<SceneFog>& d) { d.field("density", &SceneFog::density); }
};

}  // namespace zq
