// One simulated day of the daily player: a visit to the hub (the daily card, the chest, the
// free spin, the energy refill, a skin when affordable) and a level, played headless with the
// real scenes. Time per simulated day; the first day is left out (content and first loads).
#include <benchmark/benchmark.h>

#include "app/EconomySim.h"

namespace {

void BM_EconSimDay(benchmark::State& state) {
  zq::EconomySimOptions options;
  options.contentDir = ZQ_CONTENT_DIR;
  options.perDay = true;
  zq::EconomySim sim(options);
  if (!sim.start()) {
    state.SkipWithError(sim.error().c_str());
    return;
  }
  sim.runDay();
  for (auto _ : state) benchmark::DoNotOptimize(sim.runDay());
  state.counters["frames_per_day"] =
      static_cast<double>(sim.world().time().frameCount()) / static_cast<double>(sim.daysRun());
}
BENCHMARK(BM_EconSimDay)->Unit(benchmark::kMillisecond);

}  // namespace
