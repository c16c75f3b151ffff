// Spins its object about its own axes every frame by `speed` degrees per second of game
// time: +X, +Y, +Z for the Forward flags, then -X, -Y, -Z for the Reverse ones, one turn after
// another in that order, so opposite flags cancel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class RotationSpin : public Component {
 public:
  float speed = 0.0f;  // (degrees / s)
  bool ForwardX = false, ForwardY = false, ForwardZ = false;
  bool ReverseX = false, ReverseY = false, ReverseZ = false;

  void update() override;

  static void describe(Describer<RotationSpin>& d);
};

}  // namespace zq
