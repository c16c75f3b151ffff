// A skull placed in the scene already in pieces (its direct children). As soon as it starts,
// every piece with a body gets an explosion push from the skull's centre (a force drawn from
// [MinForce, MaxForce], reaching `Radius`, for one physics step), and every piece, body or
// not, is destroyed `DestroyDelay` seconds later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ExplodeSkull : public Component {
 public:
  float MinForce = 0.0f;     // (N)
  float MaxForce = 0.0f;     // (N)
  float Radius = 0.0f;       // (m)
  float DestroyDelay = 0.0f; // (s)

  void start() override;

  static void describe(Describer<ExplodeSkull>& d) {
    d.field("MinForce", &ExplodeSkull::MinForce)
        .field("MaxForce", &ExplodeSkull::MaxForce)
        .field("Radius", &ExplodeSkull::Radius)
        .field("DestroyDelay", &ExplodeSkull::DestroyDelay);
  }
};

}  // namespace zq
