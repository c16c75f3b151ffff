// The level-list play scene holds two games: the ball course list and the shooter's target
// levels. The home menu says which one the next visit opens through "PlayMode" (1: the target
// levels; anything else, absent included: the ball levels). In the play scene this wakes the
// chosen game's root and leaves the other one asleep, before anything in either starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class PlayMode : public Component {
 public:
  static constexpr int BallLevels = 0;
  static constexpr int TargetLevels = 1;

  /// Roots of the two games; both are saved inactive, this activates one.
  Ref<SceneObject> ballGame;
  Ref<SceneObject> targetGame;

  void awake() override;
  /// Menu buttons: the game the next play scene opens.
  void Choose(int mode);

  static void describe(Describer<PlayMode>& d);
};

}  // namespace zq
