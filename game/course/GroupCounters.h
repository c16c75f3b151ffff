// The counters of switch groups. The group's switches are children of the counter's object
// and add 1 to `gateCount` when pressed; every frame in which the count equals the counter's
// value it acts, and goes on acting each frame while the count stays there. A count that goes
// past the value without stopping on it never acts, whatever the number of switches.
//
//   TwoButton_OpenGate_Parent   at 1: "Open" on both gate wings
//   TwoButton_OpenGate_Parent1  at 3: "Open" on both gate wings
//   TwoButton_StopWheel_Parent  at 2: the spinning blade's animator and the wheel's motion
//                               off, the door sound restarted
//
// Nothing closes the gates again or restarts the wheel.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

/// A counter of pressed switches that opens a gate when the count stops on its value.
class GateCounter : public Component {
 public:
  Ref<Animator> gate1, gate2;
  /// Switches pressed so far.
  int gateCount = 0;
  Ref<AudioSource> DoorSound;

  void update() override;

 protected:
  virtual int opensAt() const = 0;

  template <class T>
  static void describeCounter(Describer<T>& d) {
    d.field("gate1", static_cast<Ref<Animator> T::*>(&T::gate1))
        .field("gate2", static_cast<Ref<Animator> T::*>(&T::gate2))
        .field("gateCount", static_cast<int T::*>(&T::gateCount))
        .field("DoorSound", static_cast<Ref<AudioSource> T::*>(&T::DoorSound));
  }
};

class TwoButton_OpenGate_Parent : public GateCounter {
 public:
  static void describe(Describer<TwoButton_OpenGate_Parent>& d) { describeCounter(d); }

 protected:
  int opensAt() const override { return 1; }
};

class TwoButton_OpenGate_Parent1 : public GateCounter {
 public:
  static void describe(Describer<TwoButton_OpenGate_Parent1>& d) { describeCounter(d); }

 protected:
  int opensAt() const override { return 3; }
};

class TwoButton_StopWheel_Parent : public Component {
 public:
  /// The spinning blade's animator.
  Ref<Animator> spinBlade;
  int gateCount = 0;
  Ref<AudioSource> DoorSound;
  /// The wheel, turned by its MoveAndRotate.
  Ref<SceneObject> Anim;

  static constexpr int kStopsAt = 2;

  void update() override;

  static void describe(Describer<TwoButton_StopWheel_Parent>& d);
};

}  // namespace zq
