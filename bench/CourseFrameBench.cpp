// A frame of the test course in play: time and heap allocations per frame, the whole game stack
// included (physics, contacts, input, UI, ball, camera rig, course). The ball rolls along run 1
// and, once a cycle, is steered off the track into the lake: a splash, the fall, the respawn at
// the last checkpoint. The warm-up plays two whole cycles, so every kind of event has been seen
// (and the most routines alive at once); after it a frame allocates nothing, events included.
// The shielded run keeps the ball's shield up all the while, its clock counting every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/ball/BallController.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kCycle = 400;  // frames: 2 s forward, 1.2 s steering right, the fall and the respawn
constexpr int kWarmUpCycles = 2;
constexpr int kCycles = 5;

void runTestCourse(benchmark::State& state, bool shielded) {
  zq::World world;
  zq::GameSetup game(world);
  if (!game.loadContent(ZQ_CONTENT_DIR) || !world.scenes().loadNow("TestCourse")) {
    state.SkipWithError("TestCourse did not load");
    return;
  }
  auto script = std::make_unique<zq::ScriptedInput>();
  for (int c = 0; c < kCycles; ++c) {
    const auto start = static_cast<std::uint64_t>(1 + c * kCycle);
    script->keyPress(start, zq::Key::W, 100);
    script->keyPress(start + 100, zq::Key::D, 60);
  }
  zq::InputSystem::install(world).setSource(std::move(script));
  zq::BallController* ball = world.findObjectOfType<zq::BallController>();
  // The shield clock's line each frame is left unwritten, as on a device with info lines off.
  zq::Log::setConsoleLevel(zq::LogLevel::Warning);
  auto frame = [&] {
    ball->health = 4;  // topped up, so the falls never end the run
    if (shielded) {
      zq::BallController::shieldON = true;
      zq::BallController::shieldTime = zq::BallController::kShieldClock;
    }
    world.frame(0.02f);
  };
  for (int i = 0; i < kCycle * kWarmUpCycles; ++i) frame();
  const int respawnsBefore = ball->respawnCount();
  std::uint64_t frames = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()) / static_cast<double>(frames));
  state.counters["respawns"] = static_cast<double>(ball->respawnCount() - respawnsBefore);
  zq::BallController::shieldON = false;
  zq::Log::setConsoleLevel(zq::LogLevel::Info);
}

void BM_TestCourseFrame(benchmark::State& state) { runTestCourse(state, false); }
void BM_TestCourseFrameShielded(benchmark::State& state) { runTestCourse(state, true); }
BENCHMARK(BM_TestCourseFrame)->Iterations(kCycle * (kCycles - kWarmUpCycles));
BENCHMARK(BM_TestCourseFrameShielded)->Iterations(kCycle * (kCycles - kWarmUpCycles));

}  // namespace
