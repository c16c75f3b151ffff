// The target level's countdown, shown as minutes and two-digit seconds ("1:05"). It runs while
// the shooter is not paused (the game manager's Pause1) and holds the game still while it is.
// At zero it raises TimerEvent and shows the failed panel 1.5 s later, once; a level already
// won does not fail. Time_Coins pays the time bonus with more than a minute left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace zq::Strikeframe {

class Timer : public Component {
 public:
  Ref<Text> timerLabel;
  /// Seconds left.
  float timecount = 0.0f;
  /// Not used.
  float starttime = 0.0f;
  /// The time left, split for the label (whole minutes, whole seconds of the minute).
  float minutes = 0.0f;
  float seconds = 0.0f;
  /// The failed panel.
  Ref<SceneObject> lvlFinish;
  /// Raised when the countdown reaches zero on a level not yet decided.
  EventList TimerEvent;

  static constexpr float kFailedPanelDelay = 1.5f;
  /// Time_Coins pays only with more than this left (s), and pays this much.
  static constexpr float kBonusAbove = 60.0f;
  static constexpr int kBonusCoins = 10;

  void update() override;

  /// The time bonus (a scene binds it to the win).
  void Time_Coins();

  static void describe(Describer<Timer>& d);

 private:
  void expire();
  void showTime();
  Routine failedPanelLater();

  bool expired_ = false;
};

}  // namespace zq::Strikeframe
