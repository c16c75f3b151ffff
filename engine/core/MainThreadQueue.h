// The one way outside services and worker threads reach the game: callbacks queued here run on
// the main thread at the frame's event step (after input, before start and update), never
// inside the call that caused them.
//
// The queue keeps its own clock: seconds of real time, standing still while the app is paused,
// so every latency (an advert's fill delay, a fetch's round trip) halts with the app. A
// callback lands at the first event step at or past its due time. A worker's result lands there
// too; if the worker is late, that step waits for it, so a headless run plays out the same way
// however fast the machine is.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace zq {

class World;

class MainThreadQueue : public WorldSystem {
 public:
  explicit MainThreadQueue(World& world);
  ~MainThreadQueue() override;

  /// The world's queue, created and joined to the frame on first use.
  static MainThreadQueue& of(World& world);

  /// The queue's clock (s): real time since it was made, not counting paused time.
  double now() const { return now_; }
  bool paused() const { return paused_; }

  /// Runs `fn` at the first event step `delay` seconds from now or later (0: the next one).
  /// When `owner` is given and is destroyed first, `fn` is dropped.
  void post(double delay, std::function<void()> fn, Ref<Object> owner = {});

  /// Runs `work` on a worker thread at once; `done(result)` runs on the main thread at the first
  /// event step `latency` seconds from now or later, once the worker has finished.
  template <class R>
  void runOnWorker(double latency, std::function<R()> work, std::function<void(R)> done, Ref<Object> owner = {}) {
    auto result = std::make_shared<std::future<R>>(std::async(std::launch::async, std::move(work)));
    push(latency, [result, done = std::move(done)] { done(result->get()); }, owner,
         [result] { result->wait(); });
  }

  /// Callbacks waiting (tests, the summary).
  std::size_t pending() const { return entries_.size(); }

  void deliverEvents() override;
  void appPaused(bool paused) override { paused_ = paused; }

 private:
  struct Entry {
    double due = 0.0;
    std::uint64_t order = 0;
    std::function<void()> fn;
    Ref<Object> owner;
    bool owned = false;
    std::function<void()> waitForWorker;  // empty for plain callbacks
  };

  void push(double delay, std::function<void()> fn, Ref<Object> owner, std::function<void()> waitForWorker);

  World& world_;
  double now_ = 0.0;
  bool paused_ = false;
  std::uint64_t nextOrder_ = 0;
  std::vector<Entry> entries_;
  std::vector<Entry> due_;  // reused between steps
};

}  // namespace zq
