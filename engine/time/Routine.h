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
// owner's object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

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

/// Sets the wait of the routine being suspended; the world reads the clock through it.
class RoutineClock {
 public:
  static double gameTime();
  static double realTime();
  static std::uint64_t frame();
  static std::uint64_t physicsSteps();
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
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
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

template <class Pred>
struct ConditionAwaiter {
  Pred pred;
  bool await_ready() { return pred(); }
  void await_suspend(Routine::Handle h) noexcept {
    RoutineWait& w = h.promise().wait;
    w.kind = WaitKind::Condition;
    w.testState = this;  // the awaiter lives in the coroutine frame while suspended
    w.test = [](void* self) { return static_cast<ConditionAwaiter*>(self)->pred(); };
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Wait `seconds` of game time (stands still while the time scale is 0).
inline detail::WaitAwaiter waitSeconds(float seconds) {
  return {RoutineWait{WaitKind::GameSeconds, RoutineClock::gameTime() + seconds, RoutineClock::frame()}};
}
/// Wait `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter waitRealtime(float seconds) {
  return {RoutineWait{WaitKind::RealSeconds, RoutineClock::realTime() + seconds, RoutineClock::frame()}};
}
/// Resume in the next frame's routine phase.
inline detail::WaitAwaiter nextFrame() { return {RoutineWait{WaitKind::NextFrame, 0.0, RoutineClock::frame()}}; }
/// Resume after this frame is rendered.
inline detail::WaitAwaiter endOfFrame() { return {RoutineWait{WaitKind::EndOfFrame, 0.0, RoutineClock::frame()}}; }
/// Resume after the next physics step.
inline detail::WaitAwaiter nextPhysicsStep() {
  RoutineWait w{WaitKind::PhysicsStep, 0.0, RoutineClock::frame()};
  w.physicsStep = RoutineClock::physicsSteps();
  return {w};
}
/// Resume in the first routine phase where `pred()` holds (checked once per frame).
template <class Pred>
detail::ConditionAwaiter<Pred> waitUntil(Pred pred) {
  return {std::move(pred)};
}

}  // namespace zq
