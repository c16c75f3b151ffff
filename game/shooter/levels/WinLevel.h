// The win sequence of a target level: the witch cries and dies, the level-finished panel
// shows 1.5 s later, and progress advances when the level won was the newest open one
// ("LevelID" + 1 = "LevelNum"); a replayed level leaves "LevelNum" and "PassedLevels" alone.
//
// A fresh save has no "LevelNum": the win counts it as 1, so winning the first level opens the
// second. A witch spawned at run time is not known to the scene: without `die` the sequence
// takes the level's witch, and skips her when there is none.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq::Strikeframe {

class WitchHit;

class WinLevel : public Component {
 public:
  /// The level-finished panel, hidden at start.
  Ref<SceneObject> LevelFinish;
  Ref<AudioSource> witchcry;
  Ref<WitchHit> die;
  /// Not used.
  Ref<SceneObject> Ad_PopUp;
  /// Raised when the sequence starts: the level's win-time hooks (its timer's bonus).
  EventList LevelWon;

  static constexpr float kFinishedPanelDelay = 1.5f;

  void start() override;

  void WinLevels();
  /// Shows the finished panel.
  void LevelComplete();

  static void describe(Describer<WinLevel>& d);

 private:
  Routine finishedPanelLater();
  void advanceProgress();
};

}  // namespace zq::Strikeframe
