// The energy refill timer of the home menu: its button opens the refill panel and starts a
// countdown of msToWait from now (stamped in "LastEnergyBar"); when the wait is over TimerEvent
// fires once and the countdown stops.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/LocalClock.h"

namespace zq {

class Text;

class EnergyTimer : public Component {
 public:
  /// The wait (ms).
  float msToWait = 5000.0f;
  Ref<Text> energyTimer;
  /// Tick stamp of the last refill, mirrored in "LastEnergyBar".
  Ticks lastChestOpen = 0;
  Ref<SceneObject> Panel;
  /// Fired when the wait is over.
  EventList TimerEvent;
  /// Counting down.
  bool energyRefill = false;

  void start() override;
  void update() override;

  void RefillBtn();
  void CloseBtn();

  static void describe(Describer<EnergyTimer>& d);
};

}  // namespace zq
