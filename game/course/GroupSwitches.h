// The switches of a group: when the ball rolls over one it turns green, adds 1 to its
// counter's `gateCount` and plays its sound, and switches off its own capsule collider so it
// counts once. The counter is found on the switch's own object or the nearest ancestor that
// has one; a switch without one logs that once and counts nothing.
//
//   TwoButton_OpenGate   counted by TwoButton_OpenGate_Parent
//   TwoButton_OpenGate1  counted by TwoButton_OpenGate_Parent1
//   TwoButton_StopWheel  counted by TwoButton_StopWheel_Parent
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/course/GroupCounters.h"

namespace zq {

/// What every group switch does; GroupSwitch<Counter> says which counter counts it.
class GroupSwitchBase : public Component {
 public:
  Ref<AudioSource> ButtonSound;

  void start() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  /// The counter's `gateCount` on this object or the nearest ancestor, or null.
  virtual int* findCount() const = 0;
  virtual const char* counterName() const = 0;

  template <class T>
  static void describeSwitch(Describer<T>& d) {
    d.field("ButtonSound", static_cast<Ref<AudioSource> T::*>(&T::ButtonSound));
  }

 private:
  int* counter();
  bool reported_ = false;
};

/// A group switch counted by `Counter`.
template <class Counter>
class GroupSwitch : public GroupSwitchBase {
 protected:
  int* findCount() const override {
    Counter* c = object().getComponentInParent<Counter>();
    return c ? &c->gateCount : nullptr;
  }
};

class TwoButton_OpenGate : public GroupSwitch<TwoButton_OpenGate_Parent> {
 public:
  static void describe(Describer<TwoButton_OpenGate>& d) { describeSwitch(d); }

 protected:
  const char* counterName() const override { return "TwoButton_OpenGate_Parent"; }
};

class TwoButton_OpenGate1 : public GroupSwitch<TwoButton_OpenGate_Parent1> {
 public:
  static void describe(Describer<TwoButton_OpenGate1>& d) { describeSwitch(d); }

 protected:
  const char* counterName() const override { return "TwoButton_OpenGate_Parent1"; }
};

class TwoButton_StopWheel : public GroupSwitch<TwoButton_StopWheel_Parent> {
 public:
  static void describe(Describer<TwoButton_StopWheel>& d) { describeSwitch(d); }

 protected:
  const char* counterName() const override { return "TwoButton_StopWheel_Parent"; }
};

}  // namespace zq
