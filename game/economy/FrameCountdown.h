// The play scene's frame countdowns (CountDownBattery, CountDownTimer): timecount falls by the
// frame time; once less than a second is left TimerEvent fires, the count is held at zero and
// the component's key becomes 1. That repeats on every later frame, so scenes bind the event
// only to listeners that may run again. The label shows the seconds part with two digits.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Text;

class FrameCountdown : public Component {
 public:
  Ref<Text> timerLabel;
  /// Seconds left.
  float timecount = 0.0f;
  /// timecount at start.
  float starttime = 0.0f;
  float minutes = 0.0f;
  float seconds = 0.0f;
  EventList TimerEvent;
  int i = 0;

  void start() override;
  void update() override;


 protected:
  /// The key set to 1 when the count runs out.
  virtual std::string_view key() const = 0;

  template <class T>
  static void describeCountdown(Describer<T>& d) {
    d.template field<Ref<Text>>("timerLabel", &T::timerLabel)
        .template field<float>("timecount", &T::timecount)
        .template field<EventList>("TimerEvent", &T::TimerEvent)
        .template field<int>("i", &T::i);
  }
};

class CountDownBattery : public FrameCountdown {
 public:
  static void describe(Describer<CountDownBattery>& d);

 protected:
  std::string_view key() const override;
};

class CountDownTimer : public FrameCountdown {
 public:
  static void describe(Describer<CountDownTimer>& d);

 protected:
  std::string_view key() const override;
};

}  // namespace zq
