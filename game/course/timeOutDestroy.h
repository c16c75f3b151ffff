// Destroys its object once `a`, counting 0.02 per physics step, exceeds `time`: with `time` 1
// in the 51st step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class timeOutDestroy : public Component {
 public:
  float time = 0.0f;  // (s)
  /// Age, counted per physics step (s).
  float a = 0.0f;

  static constexpr float kStep = 0.02f;

  void start() override { a = 0.0f; }
  void physicsStep() override;

  static void describe(Describer<timeOutDestroy>& d) { d.field("time", &timeOutDestroy::time).field("a", &timeOutDestroy::a); }
};

}  // namespace zq
