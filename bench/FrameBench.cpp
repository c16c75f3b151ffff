// The frame loop: dispatch of update to many components against a plain loop of virtual calls
// over the same components, and heap allocations per frame in a scene whose routines wait.
#include "tests/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr float kFrameDelta = 0.016f;

struct BenchTicker : zq::Component {
  std::uint64_t ticks = 0;
  void update() override { ++ticks; }
};

// Takes part in no iterated pass: the world should never visit it per frame.
struct BenchIdle : zq::Component {
  std::uint64_t ticks = 0;
};

// Counts allocations over the timed loop; reported per iteration (per frame).
void reportAllocations(benchmark::State& state, const zq::test::AllocationScope& scope) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(scope.count()), benchmark::Counter::kAvgIterations);
}

// A world of `objects` objects, `percent` of them with a component that overrides update and
// the rest with one that overrides nothing. Returns the updating components.
std::vector<zq::Component*> populate(zq::World& world, int objects, int percent) {
  std::vector<zq::Component*> tickers;
  for (int i = 0; i < objects; ++i) {
    zq::SceneObject& o = world.createObject("Object");
    if (i % 100 < percent) {
      tickers.push_back(&o.addComponent<BenchTicker>());
    } else {
      o.addComponent<BenchIdle>();
    }
  }
  return tickers;
}

std::uint64_t totalTicks(const std::vector<zq::Component*>& tickers) {
  std::uint64_t sum = 0;
  for (zq::Component* c : tickers) sum += static_cast<BenchTicker*>(c)->ticks;
  return sum;
}

// Args: objects, percent of them with an update.
void BM_FrameDispatch_Engine(benchmark::State& state) {
  zq::World world;
  const std::vector<zq::Component*> tickers =
      populate(world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  world.frame(kFrameDelta);  // starts run in the first frame
  zq::test::AllocationScope allocations;
  for (auto _ : state) world.frame(kFrameDelta);
  reportAllocations(state, allocations);
  benchmark::DoNotOptimize(totalTicks(tickers));
  state.counters["updates"] = static_cast<double>(tickers.size());
}
BENCHMARK(BM_FrameDispatch_Engine)->Args({10000, 100})->Args({2000, 10})->Unit(benchmark::kMicrosecond);

// The reference: one virtual update call per updating component, nothing else.
void BM_FrameDispatch_PlainLoop(benchmark::State& state) {
  zq::World world;
  const std::vector<zq::Component*> tickers =
      populate(world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  world.frame(kFrameDelta);
  for (auto _ : state) {
    for (zq::Component* c : tickers) c->update();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(totalTicks(tickers));
  state.counters["updates"] = static_cast<double>(tickers.size());
}
BENCHMARK(BM_FrameDispatch_PlainLoop)->Args({10000, 100})->Args({2000, 10})->Unit(benchmark::kMicrosecond);

// Runs a routine that cycles through the waits a game uses, for as long as it lives.
struct BenchWaiter : zq::Component {
  int variant = 0;
  std::uint64_t polls = 0;
  std::uint64_t laps = 0;

  void start() override { startRoutine(loop()); }

  zq::Routine loop() {
    for (;;) {
      co_await zq::waitSeconds(0.05f + 0.01f * static_cast<float>(variant % 5));
      co_await zq::nextFrame();
      co_await zq::waitUntil([this] { return ++polls % 3 == 0; });
      if (variant % 2 == 0) {
        co_await zq::endOfFrame();
      } else {
        co_await zq::waitRealtime(0.03f);
      }
      if (variant % 4 == 0) co_await zq::nextPhysicsStep();
      ++laps;
    }
  }
};

// Allocations per frame with 500 routines waiting; the target is 0.
void BM_FrameAllocations(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  zq::World world;
  std::vector<BenchWaiter*> waiters;
  for (int i = 0; i < count; ++i) {
    BenchWaiter& w = world.createObject("Waiter").addComponent<BenchWaiter>();
    w.variant = i;
    waiters.push_back(&w);
  }
  for (int i = 0; i < 60; ++i) world.frame(kFrameDelta);  // every routine started and cycling
  zq::test::AllocationScope allocations;
  for (auto _ : state) world.frame(kFrameDelta);
  reportAllocations(state, allocations);
  std::uint64_t laps = 0;
  for (const BenchWaiter* w : waiters) laps += w->laps;
  if (laps == 0) state.SkipWithError("no routine completed a lap");
  state.counters["routines"] = static_cast<double>(world.routines().routineCount());
}
BENCHMARK(BM_FrameAllocations)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
