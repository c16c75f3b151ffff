// The fade counters of the scene-change components: a counter that adds 0.02 per physics step
// (one unit per second at the 0.02 s step) and asks for one scene change at the first step at
// which its threshold is passed. Each kind says what passing means and where it goes; a change
// already asked for is never asked for again.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class TimedSceneChange : public Component {
 public:
  /// The counter (s): +0.02 per physics step while counting.
  float a = 0.0f;
  /// Seconds to wait; the change comes at the first step with `a` above it.
  float time = 0.0f;
  /// Scene the change names (its use depends on the kind).
  std::string levelToLoad;

  /// Added per physics step, whatever the step's length.
  static constexpr float kStep = 0.02f;

  void physicsStep() override;

  /// The change was asked for.
  bool changeRequested() const { return requested_; }

 protected:
  /// Counting runs; the start menu and the settings screen count only after a button.
  virtual bool counting() const { return true; }
  /// The counter passed the threshold.
  virtual bool due() const { return a > time; }
  /// Asks for the scene change.
  virtual void change() = 0;
  /// Sets the game's speed back to normal (the kinds that open a level directly).
  void resetTimeScale();

  template <class T>
  static void describeCounter(Describer<T>& d) {
    d.template field<float>("a", &T::a);
  }
  template <class T>
  static void describeTimed(Describer<T>& d) {
    describeCounter(d);
    d.template field<float>("time", &T::time).template field<std::string>("levelToLoad", &T::levelToLoad);
  }

 private:
  bool requested_ = false;
};

/// A screen that leaves after a one-second fade started by a button: the button writes where
/// to "SceneToLoad", shows the fade and plays the screen's sound (the AudioSource on this
/// component's object, if any); at the first step with the counter at 1 the scene it names
/// opens. Another press while fading does not restart the fade.
class FadeOutSceneChange : public TimedSceneChange {
 public:
  /// A button started the fade.
  bool startCounting = false;
  Ref<SceneObject> fade;

  void start() override;

 protected:
  bool counting() const override { return startCounting; }
  bool due() const override { return a >= 1.0f; }
  void change() override;
  void leaveFor(std::string_view sceneName);

  template <class T>
  static void describeFade(Describer<T>& d) {
    describeCounter(d);
    d.template field<bool>("startCounting", &T::startCounting).template field<Ref<SceneObject>>("fade", &T::fade);
  }
};

/// After `time`, writes `levelToLoad` to "SceneToLoad" and opens the loader scene "LoadAScene".
class timoOutChangeScene : public TimedSceneChange {
 public:
  static void describe(Describer<timoOutChangeScene>& d) { describeTimed(d); }

 protected:
  void change() override;
};

/// After `time`, opens `levelToLoad` directly.
class timeOutChangeSceneWithoutLoad : public TimedSceneChange {
 public:
  void start() override { resetTimeScale(); }
  static void describe(Describer<timeOutChangeSceneWithoutLoad>& d) { describeTimed(d); }

 protected:
  void change() override;
};

/// After `time`, opens the scene named by "SceneToLoad" (`levelToLoad` is not used).
class startPLevelAfterTime : public TimedSceneChange {
 public:
  void start() override { resetTimeScale(); }
  static void describe(Describer<startPLevelAfterTime>& d) { describeTimed(d); }

 protected:
  void change() override;
};

/// Opens "NextLevel" shortly after its scene starts (the counter first exceeds 0.1 at the
/// sixth step).
class loadNext : public TimedSceneChange {
 public:
  loadNext() { time = 0.1f; }
  void start() override { resetTimeScale(); }
  static void describe(Describer<loadNext>& d) { describeCounter(d); }

 protected:
  void change() override;
};

}  // namespace zq
