// A frame of the test course with the ball rolling along its first run: time and heap
// allocations per frame, the whole game stack included (physics, contacts, input, UI, ball,
// camera rig, course). The few allocations left come with events (a diamond collected, a
// checkpoint passed, the pickup sound spawned), not with the steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"

namespace {

void BM_TestCourseFrame(benchmark::State& state) {
  zq::World world;
  zq::GameSetup game(world);
  if (!game.loadContent(ZQ_CONTENT_DIR) || !world.scenes().loadNow("TestCourse")) {
    state.SkipWithError("TestCourse did not load");
    return;
  }
  zq::InputSystem::install(world).queue(zq::InputEvent::keyDown(zq::Key::W));
  for (int i = 0; i < 30; ++i) world.frame(0.02f);  // past start-up and the reset window
  std::uint64_t frames = 0;
  zq::bench::AllocationScope allocations;
  for (auto _ : state) {
    world.frame(0.02f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()) / static_cast<double>(frames));
}
// 600 frames: 12 s of play, along run 1 past a diamond, a checkpoint, a gem and the wind.
BENCHMARK(BM_TestCourseFrame)->Iterations(600);

}  // namespace
