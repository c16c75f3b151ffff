// A checkpoint on the course: the first time the ball rolls into its trigger volume it moves
// the respawn point ("ResXPos", "ResYPos", "ResZPos") and the respawn camera yaw
// ("AngleToSpawn") here, then removes itself, so each checkpoint acts once per play.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Checkpoint : public Component {
 public:
  /// Camera yaw stored for the respawn (degrees; a quarter turn for the controls to follow).
  int xAngle = 0;
  /// Respawn over the checkpoint (its X and Z) instead of where the ball entered.
  bool spawnToCentre = false;
  /// With `spawnToCentre`, take the checkpoint's height as well.
  bool perfectYPos = false;

  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<Checkpoint>& d);
};

}  // namespace zq
