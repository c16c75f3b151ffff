// A barrel that bursts when the ball first hits it: its burst effect is spawned where the
// barrel stands, once; the barrel itself stays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Barrel : public Component {
 public:
  TemplateRef destroyParticle;
  /// Burst already; false at start.
  bool isDestroyed = false;

  void start() override { isDestroyed = false; }
  void onCollisionEnter(const Collision& collision) override;

  static void describe(Describer<Barrel>& d) {
    d.field("destroyParticle", &Barrel::destroyParticle).field("isDestroyed", &Barrel::isDestroyed);
  }
};

}  // namespace zq
