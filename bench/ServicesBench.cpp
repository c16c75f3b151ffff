// The online services in steady play: a course frame with every service on, the banner up and
// the main-thread queue empty; and showing and hiding a popup that is already built. Both are
// expected to allocate nothing (allocs_per_frame, allocs_per_cycle).
#include <benchmark/benchmark.h>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/popups/Popup.h"
#include "engine/ui/popups/PopupKit.h"
#include "game/GameSetup.h"
#include "tests/support/AllocationCounter.h"

namespace {

bool loadCourse(zq::World& world, zq::GameSetup& game, benchmark::State& state) {
  if (game.loadContent(ZQ_CONTENT_DIR) && world.scenes().loadNow("TestCourse")) return true;
  state.SkipWithError("TestCourse did not load");
  return false;
}

void BM_CourseFrameWithServices(benchmark::State& state) {
  zq::World world;
  zq::GameSetup game(world);
  if (!loadCourse(world, game, state)) return;
  for (int i = 0; i < 100; ++i) world.frame(0.02f);  // the loads answered, the banner is up
  const zq::LocalAdNetwork& ads = zq::LocalAdNetwork::install(world);
  const zq::MainThreadQueue& queue = zq::MainThreadQueue::of(world);
  std::uint64_t frames = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    world.frame(0.02f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()) / static_cast<double>(frames));
  state.counters["banner_up"] = ads.bannerVisible() ? 1 : 0;
  state.counters["queued"] = static_cast<double>(queue.pending());
}
BENCHMARK(BM_CourseFrameWithServices)->Iterations(1000);

// One cycle: show, the 0.2 s animation, hide with its animation, and the frames it takes.
void BM_PopupShowAndHide(benchmark::State& state) {
  zq::World world;
  zq::GameSetup game(world);
  if (!loadCourse(world, game, state)) return;
  zq::Popup* popup = zq::PopupKit::of(world)->get("Health");
  if (!popup) {
    state.SkipWithError("no Health popup");
    return;
  }
  const auto cycle = [&] {
    popup->show();
    for (int i = 0; i < 11; ++i) world.frame(0.02f);
    popup->hide();
    for (int i = 0; i < 11; ++i) world.frame(0.02f);
  };
  for (int i = 0; i < 3; ++i) cycle();
  std::uint64_t cycles = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    cycle();
    ++cycles;
  }
  state.counters["allocs_per_cycle"] =
      benchmark::Counter(static_cast<double>(allocations.count()) / static_cast<double>(cycles));
}
BENCHMARK(BM_PopupShowAndHide)->Iterations(100);

}  // namespace
