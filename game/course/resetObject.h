// A movable course object that returns to its start position while the course reset window
// is open ("ResetObject" is 1: the start of the level and the moments after each respawn).
// Only the position returns; rotation and motion are left as they are.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class resetObject : public Component {
 public:
  /// World position at start-up (units).
  float posX = 0.0f;
  float posY = 0.0f;
  float posZ = 0.0f;

  void start() override;
  void update() override;

  static void describe(Describer<resetObject>& d);
};

}  // namespace zq
