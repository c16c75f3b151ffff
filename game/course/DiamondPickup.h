// A persistent diamond: the ball collects it once for good. Taking it adds 1 to the wallet
// "TotalDiamond" and sets the diamond's own key to 1; while that key holds 1 the diamond
// removes itself, in this play and every later one.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/PrefKeys.h"

namespace zq {

class DiamondPickup : public Component {
 public:
  /// The key that marks this diamond as collected; each persistent diamond needs its own.
  std::string diamond{prefkey::Diamond1};
  /// Spawned at the ball when the diamond is taken; carries the pickup sound.
  TemplateRef pickupSound;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<DiamondPickup>& d);

 private:
  /// Removes the diamond once its key says it was collected.
  void removeIfCollected();
};

}  // namespace zq
