// Removes an effect object `time` seconds of game time after it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ParticalDestroy : public Component {
 public:
  float time = 0.0f;  // (s)

  void start() override;

  static void describe(Describer<ParticalDestroy>& d) { d.field("time", &ParticalDestroy::time); }
};

}  // namespace zq
