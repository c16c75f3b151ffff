// The home menu's chest: ready once msToWait has passed since it was last opened (stamped in
// "LastChestOpen"). Opening shows its panel and starts the wait again; when the wait is over the
// button says "Refill!", becomes usable, and the energy bar refills if it is empty.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/LocalClock.h"

namespace zq {

class Button;
class Text;
class U2;

class Chest : public Component {
 public:
  /// The wait between openings (ms).
  float msToWait = 5000.0f;
  /// The countdown, or "Refill!".
  Ref<Text> chestTimer;
  /// The object's own button, found at start.
  Ref<Button> ChestButton;
  /// Tick stamp of the last opening, mirrored in "LastChestOpen".
  Ticks lastChestOpen = 0;
  Ref<SceneObject> Panel;
  /// Not fired by the chest.
  EventList TimerEvent;
  /// The menu's energy bar.
  Ref<U2> u2;

  void start() override;
  void update() override;

  /// Whether the wait is over; when it is, shows "Refill!" and checks the energy 0.2 s later.
  bool ISChestReady();
  void ChestClick();
  void CloseBtn();
  /// Refills the energy bar when it is empty.
  void DelayHealth();

  static void describe(Describer<Chest>& d);
};

}  // namespace zq
