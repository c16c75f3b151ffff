// An animation state machine on a scene object: the states, transitions and clips of an
// animation file (AnimationFile.h) driven by parameters that game code sets (triggers, bools,
// ints, floats). Each frame it advances the current state's clip, fires the clip's events,
// takes at most one transition whose conditions hold and poses the object and its named
// children, then runs its inverse-kinematics pass (AnimatorIK.h). A disabled animator holds its
// pose.
//
// A trigger stays set until a transition uses it or the animator has run one frame without
// using it, so a trigger set while no transition waits for it does not fire one later.
//
// Names that match nothing (a parameter, a state, a clip's child) are logged once per
// animator, naming it, and ignored; the rest of the scene plays on.
//
// Scene fields: "controller" (animation name), "speed" (playback rate, default 1).
// Operations for bindings and clip events: SetTrigger, ResetTrigger, Play (text).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationFile.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ClipBindings.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Animator : public Component {
 public:
  AnimationRef controller;
  /// Playback rate of every state (1 = as authored).
  float speed = 1.0f;

  // ---- parameters
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setBool(std::string_view name, bool value);
  void setInteger(std::string_view name, int value);
  void setFloat(std::string_view name, float value);
  bool getBool(std::string_view name) const;
  int getInteger(std::string_view name) const;
  float getFloat(std::string_view name) const;
  /// Set and not yet used by a transition.
  bool isTriggerSet(std::string_view name) const;
  /// Times setTrigger(name) was called since the animator loaded.
  int triggerCount(std::string_view name) const;

  // ---- states
  /// Jumps to `state` (no cross-fade), `normalizedTime` passes into its clip.
  void play(std::string_view state, float normalizedTime = 0.0f);
  /// The current state's name ("" before a controller has loaded).
  std::string_view currentState() const;
  /// Seconds of playback in the current state (its speed included).
  float stateTime() const { return static_cast<float>(time_); }
  /// Passes through the current state's clip (1 at its end).
  float normalizedTime() const;
  bool inTransition() const { return fromState_ >= 0; }
  /// The controller loaded and has states.
  bool ready() const { return data_ && data_->hasStateMachine(); }
  const AnimationFile* data() const { return data_.get(); }

  /// Loads `controller` and binds its clips to this object's children (awake does this).
  void load();

  void awake() override { load(); }
  void update() override;

  // Binding forms with the argument bindings can carry.
  void SetTrigger(const std::string& name) { setTrigger(name); }
  void ResetTrigger(const std::string& name) { resetTrigger(name); }
  void Play(const std::string& state) { play(state); }

  static void describe(Describer<Animator>& d);

 private:
  struct Value {
    bool b = false;
    int i = 0;
    float f = 0.0f;
    bool trigger = false;
    int triggerCount = 0;
  };

  Value* value(std::string_view name, ParameterType type, const char* action);
  const Value* value(std::string_view name, ParameterType type) const;
  bool holds(const TransitionCondition& c) const;
  const AnimationClip* clipOf(int state) const;
  float lengthOf(int state) const;
  void enter(int state, double time, float fadeSeconds);
  void takeTransition();
  void fireEvents(double from, double to);
  void pose();
  /// The IK pass (AnimatorIK.h): the hooks on this object, after the pose.
  void inverseKinematics();
  /// Logs `what` once per animator (the same text again stays quiet).
  void reportOnce(const std::string& what) const;

  std::shared_ptr<const AnimationFile> data_;
  std::vector<Value> values_;
  ClipBindings bindings_;
  int state_ = -1;
  double time_ = 0.0;
  std::uint32_t entries_ = 0;  // states entered so far
  bool justEntered_ = false;  // events at the very start of the state still to fire
  int fromState_ = -1;        // cross-fading from this state
  double fromTime_ = 0.0;
  float fade_ = 0.0f;         // cross-fade elapsed (s)
  float fadeLength_ = 0.0f;
  bool settled_ = false;      // a finished one-pass clip was posed at its end: nothing to do
  mutable PlayerLog reported_{"Animator"};
};

}  // namespace zq
