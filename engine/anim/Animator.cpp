/*
 * Runs the state machine of a loaded animation file and poses the object from it. States, clips
 * and parameters are handled as indices into the loaded file, and the parameter values sit in a
 * parallel array, so loading resets them together. Every change of state goes through one entry
 * routine, whether it comes from loading, a direct jump or a transition. A frame advances time,
 * fires clip events, looks for a transition, clears triggers, poses and then calls the IK hooks;
 * later steps rely on what earlier ones left behind.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimatorIK.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

void Animator::reportOnce(const std::string& what) const { reported_.warnOnce(*this, controller.name, what); }

void Animator::load() {
  // Both indices are cleared before loading, so a failed load leaves none pointing into the
  // previous file.
  state_ = -1;
  fromState_ = -1;
  data_ = loadForPlayer(*this, controller.name, bindings_, reported_);
  if (!data_) return;
  if (!data_->hasStateMachine()) reportOnce("the animation has no states");

  // Rebuilt in the order of the file's parameters, since one index addresses both arrays. A reload
  // therefore also drops pending triggers and zeroes their counts.
  values_.assign(data_->parameters.size(), Value{});
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const AnimatorParameter& p = data_->parameters[i];
    values_[i].b = p.defaultBool;
    values_[i].i = p.defaultInt;
    values_[i].f = p.defaultFloat;
  }
  if (data_->hasStateMachine()) enter(data_->entryState, 0.0, 0.0f);
}

// ---------------------------------------------------------------- parameters

Animator::Value* Animator::value(std::string_view name, ParameterType type, const char* action) {
  // Before a file is loaded a setter does nothing and logs nothing. An unknown name or a wrong
  // type is reported, whereas the const overload used by the getters stays silent.
  if (!data_) return nullptr;
  const int index = data_->findParameter(name);
  if (index < 0) {
    reportOnce(std::string(action) + ": no parameter '" + std::string(name) + "'");
    return nullptr;
  }
  if (data_->parameters[static_cast<std::size_t>(index)].type != type) {
    reportOnce(std::string(action) + ": parameter '" + std::string(name) + "' is of another type");
    return nullptr;
  }
  return &values_[static_cast<std::size_t>(index)];
}

const Animator::Value* Animator::value(std::string_view name, ParameterType type) const {
  if (!data_) return nullptr;
  const int index = data_->findParameter(name);
  if (index < 0 || data_->parameters[static_cast<std::size_t>(index)].type != type) return nullptr;
  return &values_[static_cast<std::size_t>(index)];
}

void Animator::setTrigger(std::string_view name) {
  if (Value* v = value(name, ParameterType::Trigger, "set trigger")) {
    v->trigger = true;
    // Two calls before the next update leave one pending trigger but add two to the count.
    ++v->triggerCount;
  }
}

void Animator::resetTrigger(std::string_view name) {
  if (Value* v = value(name, ParameterType::Trigger, "reset trigger")) v->trigger = false;
}

void Animator::setBool(std::string_view name, bool b) {
  if (Value* v = value(name, ParameterType::Bool, "set bool")) v->b = b;
}

void Animator::setInteger(std::string_view name, int i) {
  if (Value* v = value(name, ParameterType::Int, "set int")) v->i = i;
}

void Animator::setFloat(std::string_view name, float f) {
  if (Value* v = value(name, ParameterType::Float, "set float")) v->f = f;
}

bool Animator::getBool(std::string_view name) const {
  const Value* v = value(name, ParameterType::Bool);
  return v && v->b;
}

int Animator::getInteger(std::string_view name) const {
  const Value* v = value(name, ParameterType::Int);
  return v ? v->i : 0;
}

float Animator::getFloat(std::string_view name) const {
  const Value* v = value(name, ParameterType::Float);
  return v ? v->f : 0.0f;
}

bool Animator::isTriggerSet(std::string_view name) const {
  const Value* v = value(name, ParameterType::Trigger);
  return v && v->trigger;
}

int Animator::triggerCount(std::string_view name) const {
  const Value* v = value(name, ParameterType::Trigger);
  return v ? v->triggerCount : 0;
}

// ---------------------------------------------------------------- states

const AnimationClip* Animator::clipOf(int state) const {
  // A negative state gives no clip, hence length 0 and a normalized time of 1. The returned
  // pointer refers into data_ and lasts only as long as that file is held.
  if (!data_ || state < 0) return nullptr;
  const int clip = data_->states[static_cast<std::size_t>(state)].clip;
  return clip < 0 ? nullptr : &data_->clips[static_cast<std::size_t>(clip)];
}

float Animator::lengthOf(int state) const {
  const AnimationClip* clip = clipOf(state);
  return clip ? clip->length : 0.0f;
}

std::string_view Animator::currentState() const {
  if (!ready() || state_ < 0) return {};
  return data_->states[static_cast<std::size_t>(state_)].name;
}

float Animator::normalizedTime() const {
  // time_ is not wrapped for looping states, so this keeps growing: 5 s into a 2 s clip gives 2.5
  // passes.
  const float length = lengthOf(state_);
  // A state without a clip (or with an empty one) has finished as soon as it starts.
  return length > 0.0f ? static_cast<float>(time_ / length) : 1.0f;
}

void Animator::play(std::string_view state, float normalizedTime) {
  if (!ready()) {
    reportOnce("play '" + std::string(state) + "': no state machine loaded");
    return;
  }
  const int index = data_->findState(state);
  if (index < 0) {
    reportOnce("play: no state '" + std::string(state) + "'");
    return;
  }
  // A start of 0.5 in a 2 s clip enters at 1 s. Negative starts count as 0, a state without a clip
  // starts at 0, and the zero fade ends any cross-fade under way.
  enter(index, static_cast<double>(std::max(0.0f, normalizedTime) * lengthOf(index)), 0.0f);
}

void Animator::enter(int state, double time, float fadeSeconds) {
  // Only a positive fade with a state to leave starts a cross-fade, so pose() cannot divide by a
  // zero fadeLength_. Entering during a fade makes the current state the new source and drops the
  // older one.
  if (fadeSeconds > 0.0f && state_ >= 0) {
    fromState_ = state_;
    fromTime_ = time_;
    fade_ = 0.0f;
    fadeLength_ = fadeSeconds;
  } else {
    fromState_ = -1;
  }
  state_ = state;
  time_ = time;
  // Counted even when the same state is entered again, which comparing state_ would miss; update()
  // relies on this.
  ++entries_;
  justEntered_ = true;
  settled_ = false;
}

bool Animator::holds(const TransitionCondition& c) const {
  const Value& v = values_[static_cast<std::size_t>(c.parameter)];
  // The parameter's type picks the comparison. Triggers and bools ignore the test, and a float
  // treats anything but Greater as Less.
  switch (data_->parameters[static_cast<std::size_t>(c.parameter)].type) {
    case ParameterType::Trigger: return v.trigger;
    case ParameterType::Bool: return v.b == c.boolValue;
    case ParameterType::Int:
      switch (c.test) {
        case ConditionTest::Equals: return v.i == c.intValue;
        case ConditionTest::NotEquals: return v.i != c.intValue;
        case ConditionTest::Greater: return v.i > c.intValue;
        case ConditionTest::Less: return v.i < c.intValue;
        case ConditionTest::Set: return false;
      }
      return false;
    case ParameterType::Float: return c.test == ConditionTest::Greater ? v.f > c.floatValue : v.f < c.floatValue;
  }
  return false;
}

void Animator::takeTransition() {
  // File order is priority: the first transition that passes is taken and the rest wait for a
  // later frame.
  for (const AnimatorTransition& t : data_->transitions) {
    // A transition from any state skips its own target, so it does not restart that state each
    // frame. One that names the same state as source and target does match, and restarts it.
    if (t.from != state_ && !(t.from == kAnyState && t.to != state_)) continue;
    // With exitTime 0.8 and a 2 s clip, the transition is held back until time_ reaches 1.6 s. A
    // state without a clip counts as 1, so an exitTime up to 1 passes at once.
    if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) continue;
    // An empty condition list passes, so a transition with only an exitTime fires on time alone.
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [this](const TransitionCondition& c) { return holds(c); })) {
      continue;
    }
    for (const TransitionCondition& c : t.conditions) {
      if (data_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
        values_[static_cast<std::size_t>(c.parameter)].trigger = false;
      }
    }
    enter(t.to, 0.0, t.duration);
    return;
  }
}

void Animator::fireEvents(double from, double to) {
  const AnimationClip* clip = clipOf(state_);
  if (!clip || clip->events.empty()) return;
  // The events may call back into this animator (play another state) or anywhere else; the
  // file stays alive through a local handle whatever they do.
  const std::shared_ptr<const AnimationFile> keep = data_;
  const bool looping = data_->states[static_cast<std::size_t>(state_)].loop;
  const bool includeStart = justEntered_;
  // Cleared before the events run: one that enters a state sets it again, and clearing it
  // afterwards would lose that state's start events.
  justEntered_ = false;
  if (const ClipEvent* missed = clip->fireEvents(object(), from, to, looping, includeStart)) {
    reportOnce(AnimationClip::describeMissed(*missed));
  }
}

void Animator::pose() {
  if (settled_) return;
  auto sampleState = [this](int state, double seconds, float weight) {
    const AnimationClip* clip = clipOf(state);
    if (!clip) return;
    const AnimatorState& s = data_->states[static_cast<std::size_t>(state)];
    clip->sample(bindings_.of(static_cast<std::size_t>(s.clip)), clip->clipTime(seconds, s.loop), weight);
  };
  // The old state is applied at full weight first, then the new one is blended over it. At 0.02 s
  // into a 0.1 s fade the new state's weight is 0.2.
  if (fromState_ >= 0) sampleState(fromState_, fromTime_, 1.0f);
  const float weight = fromState_ >= 0 ? std::clamp(fade_ / fadeLength_, 0.0f, 1.0f) : 1.0f;
  sampleState(state_, time_, weight);
  // A one-pass clip at its end, fully faded in, keeps its pose without being sampled again.
  const AnimatorState& s = data_->states[static_cast<std::size_t>(state_)];
  // A state without a clip has length 0, so it settles on its first pose outside a fade and leaves
  // the object as it is.
  if (fromState_ < 0 && !s.loop && time_ >= lengthOf(state_)) settled_ = true;
}

void Animator::update() {
  if (!ready() || state_ < 0) return;
  const float dt = world().time().deltaTime() * speed;
  const std::uint32_t entriesBefore = entries_;
  const double before = time_;
  time_ += static_cast<double>(dt * data_->states[static_cast<std::size_t>(state_)].speed);
  if (fromState_ >= 0) {
    // The fade runs at the animator's rate, not the state's, while the old state keeps playing at
    // its own speed underneath.
    fade_ += dt;
    fromTime_ += static_cast<double>(dt * data_->states[static_cast<std::size_t>(fromState_)].speed);
    if (fade_ >= fadeLength_) fromState_ = -1;
  }
  if (time_ < before) settled_ = false;  // playing backwards leaves the end pose
  // The justEntered_ test lets events at the very start fire even when no time has passed, as with
  // a speed of 0.
  if (time_ != before || justEntered_) fireEvents(before, time_);
  // An event that entered a state has had its say for this frame.
  if (entries_ == entriesBefore) takeTransition();
  // Cleared after the transition check, so a trigger set by a clip event this frame could still be
  // used. One set later, such as by an IK hook, lasts into the next update.
  for (Value& v : values_) v.trigger = false;
  pose();
  inverseKinematics();
}

void Animator::inverseKinematics() {
  // By index: a hook may add components to the object.
  const auto& components = object().components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    // AnimatorIK is not a Component, so the cast crosses from one base of the object to the other
    // and gives null for components without the hook.
    if (auto* hook = dynamic_cast<AnimatorIK*>(&c); hook && c.enabled()) hook->onAnimatorIK(*this);
  }
}

void Animator::describe(Describer<Animator>& d) {
  // Play is bound instead of play because a member pointer does not carry default arguments, and
  // play would then need a start time too.
  d.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .operation("SetTrigger", &Animator::SetTrigger)
      .operation("ResetTrigger", &Animator::ResetTrigger)
      .operation("Play", &Animator::Play);
}

}  // namespace zq
