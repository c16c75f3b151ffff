// Sits, disabled, on each brick an axe can knock down. Being enabled starts a countdown of 1 s
// of game time that destroys the brick; enabling it again while it is enabled does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class Destroy_Bricks : public Component {
 public:
  /// From the first touch to the brick's removal (s of game time).
  static constexpr float kFallTime = 1.0f;

  void onEnable() override;

 private:
  Routine removeLater();
};

}  // namespace zq
