// Timed routines: C++20 coroutines that a component starts and owns.
//
//   Routine Blink::flash() {
//     co_await waitSeconds(0.5f);       // game time; stands still at time scale 0
//     co_await nextFrame();
//     co_await waitUntil([this] { return ready; });
//   }
//   startRoutine(flash());
//
// The world resumes a routine in the frame phase its wait belongs to and destroys it when its
// owner's object is deactivated or destroyed. Waits are measured on the clock of the world the
// routine runs in. Frames come from recycled memory (RoutineFrames.h).
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/log/Assert.h"
#include "engine/time/RoutineFrames.h"
#include "engine/time/Time.h"

namespace zq {

enum class WaitKind : std::uint8_t {
  None,          // runnable now
  GameSeconds,   // until game time reaches `until`
  RealSeconds,   // until real time reaches `until`
  NextFrame,     // the routine phase of the next frame
  EndOfFrame,    // after rendering, this frame
  Condition,     // each frame's routine phase until the predicate holds
  PhysicsStep,   // after the next physics step
};

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0.0;            // seconds, for the timed kinds
  std::uint64_t frame = 0;       // the frame the wait began in
  bool (*test)(void*) = nullptr;  // for Condition: calls the predicate stored in the awaiter
  void* testState = nullptr;
  std::uint64_t physicsStep = 0;  // for PhysicsStep: the step count when the wait began
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    /// The clock of the world running the routine; set by its scheduler before the first resume.
    const Time* time = nullptr;

    static void* operator new(std::size_t size) { return routine_frames::allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { routine_frames::release(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
/// The clock a suspending routine's wait is measured on: its own world's.
inline const Time& clockOf(Routine::Handle h) {
  ZQ_ASSERT(h.promise().time, "start routines with Component::startRoutine, which hands them to a world");
  return *h.promise().time;
}

struct WaitAwaiter {
  WaitKind kind = WaitKind::None;
  float seconds = 0.0f;  // for the timed kinds
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    const Time& time = clockOf(h);
    RoutineWait& w = h.promise().wait;
    w = RoutineWait{kind, 0.0, time.frameCount()};
    if (kind == WaitKind::GameSeconds) w.until = time.time() + seconds;
    if (kind == WaitKind::RealSeconds) w.until = time.realTime() + seconds;
    if (kind == WaitKind::PhysicsStep) w.physicsStep = time.physicsStepCount();
  }
  void await_resume() const noexcept {}
};

template <class Pred>
struct ConditionAwaiter {
  Pred pred;
  bool await_ready() { return pred(); }
  void await_suspend(Routine::Handle h) noexcept {
    RoutineWait& w = h.promise().wait;
    w = RoutineWait{WaitKind::Condition, 0.0, clockOf(h).frameCount()};
    w.testState = this;  // the awaiter lives in the coroutine frame while suspended
    w.test = [](void* self) { return static_cast<ConditionAwaiter*>(self)->pred(); };
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Wait `seconds` of game time (stands still while the time scale is 0).
inline detail::WaitAwaiter waitSeconds(float seconds) { return {WaitKind::GameSeconds, seconds}; }
/// Wait `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter waitRealtime(float seconds) { return {WaitKind::RealSeconds, seconds}; }
/// Resume in the next frame's routine phase.
inline detail::WaitAwaiter nextFrame() { return {WaitKind::NextFrame}; }
/// Resume after this frame is rendered.
inline detail::WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame}; }
/// Resume after the next physics step.
inline detail::WaitAwaiter nextPhysicsStep() { return {WaitKind::PhysicsStep}; }
/// Resume in the first routine phase where `pred()` holds (checked once per frame).
template <class Pred>
detail::ConditionAwaiter<Pred> waitUntil(Pred pred) {
  return {std::move(pred)};
}

}  // namespace zq
