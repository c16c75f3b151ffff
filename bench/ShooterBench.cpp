// The shooter's input path and its player on the ShooterRange scene, the whole game stack
// loaded: 40 named-control queries a frame through the facade (facade, controller, manager,
// configuration lookup by name, touch-control layer) against the same count of direct reads
// of the input state; one physics step of the first-person controller walking the range; and
// a whole frame of the player with everything on him. All report heap allocations (the target
// is 0).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/TouchControls.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/shooter/input/ControlNames.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/player/FPController.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kQueriesPerFrame = 40;
constexpr int kWalkFrames = 80;  // one way along the lane, about 6 m on its concrete, then back

struct Range {
  zq::World world;
  zq::GameSetup game{world};
  zq::Strikeframe::FPController* player = nullptr;

  bool load() {
    if (!game.loadContent(ZQ_CONTENT_DIR) || !world.scenes().loadNow("ShooterRange")) return false;
    player = world.findObjectOfType<zq::Strikeframe::FPController>();
    for (int i = 0; i < 60; ++i) world.frame(0.02f);  // landed, every start-up routine run
    return player != nullptr;
  }
  /// Loads the range, or marks the benchmark as failed.
  bool loadFor(benchmark::State& state) {
    if (load()) return true;
    state.SkipWithError("ShooterRange did not load");
    return false;
  }
};

void reportAllocations(benchmark::State& state, std::uint64_t allocations, std::uint64_t iterations) {
  state.counters["allocs_per_iteration"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(iterations));
}

// 40 queries: every shooter control as an axis and as a held button, plus two more axes.
void BM_UInput_Queries(benchmark::State& state) {
  Range r;
  if (!r.loadFor(state)) return;
  std::uint64_t iterations = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    float sum = 0.0f;
    int held = 0;
    for (int q = 0; q < kQueriesPerFrame / 2; ++q) {
      const std::string_view name = zq::Strikeframe::kShooterControls[static_cast<std::size_t>(q) %
                                                                      zq::Strikeframe::kShooterControls.size()];
      sum += zq::Strikeframe::UInput::GetAxis(name);
      held += zq::Strikeframe::UInput::GetButton(name) ? 1 : 0;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(held);
    ++iterations;
  }
  reportAllocations(state, allocations.count(), iterations);
}
BENCHMARK(BM_UInput_Queries);

// The reference: 40 reads of the raw input state, keys and raw axes alternating.
void BM_UInput_Queries_DirectState(benchmark::State& state) {
  Range r;
  if (!r.loadFor(state)) return;
  const zq::InputState& in = *r.world.service<zq::InputState>();
  constexpr std::array<zq::Key, 4> keys{zq::Key::W, zq::Key::Space, zq::Key::LeftShift, zq::Key::Mouse0};
  constexpr std::array<std::string_view, 4> axes{"Mouse X", "Mouse Y", "LeftX", "RightTrigger"};
  for (auto _ : state) {
    float sum = 0.0f;
    int held = 0;
    for (int q = 0; q < kQueriesPerFrame / 2; ++q) {
      sum += in.rawAxis(axes[static_cast<std::size_t>(q) % axes.size()]);
      held += in.key(keys[static_cast<std::size_t>(q) % keys.size()]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(held);
  }
}
BENCHMARK(BM_UInput_Queries_DirectState);

// One physics step of the player walking up and down the lane (ground query, move and slide,
// step cycle and footsteps, head bob). The frames around it run with the player locked, so
// only the timed step moves it; the time is taken by hand around that one call.
void BM_FPController_Step(benchmark::State& state) {
  Range r;
  if (!r.loadFor(state)) return;
  zq::TouchControls& controls = zq::TouchControls::of(r.world);
  zq::Strikeframe::FPController& player = *r.player;
  std::uint64_t steps = 0;
  bool forward = true;
  const glm::vec3 start = player.transform().position();
  controls.pressKey(zq::Key::W);
  // One frame with the player locked (input and the controls' smoothing for this step), then
  // the step itself; returns its time (s) and adds its allocations.
  auto step = [&](std::uint64_t& allocations) {
    if (steps % kWalkFrames == 0 && steps > 0) {
      controls.releaseKey(forward ? zq::Key::W : zq::Key::S);
      forward = !forward;
      controls.pressKey(forward ? zq::Key::W : zq::Key::S);
      // Back to the start each round trip: the turns drift a little, and the concrete ends at 8 m.
      if (forward) player.transform().setPosition(start);
    }
    ++steps;
    player.SetLockMovement(true);
    r.world.frame(0.02f);
    player.SetLockMovement(false);
    const std::uint64_t before = zq::test::allocationCount();
    const auto from = std::chrono::steady_clock::now();
    player.physicsStep();
    const auto to = std::chrono::steady_clock::now();
    allocations += zq::test::allocationCount() - before;
    return std::chrono::duration<double>(to - from).count();
  };
  std::uint64_t warmUpAllocations = 0;
  for (int i = 0; i < 2 * kWalkFrames; ++i) step(warmUpAllocations);  // every footstep sound played once
  std::uint64_t allocations = 0;
  std::uint64_t timed = 0;
  for (auto _ : state) {
    state.SetIterationTime(step(allocations));
    ++timed;
  }
  reportAllocations(state, allocations, timed);
  state.counters["z"] = player.transform().position().z;
}
BENCHMARK(BM_FPController_Step)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMicrosecond);

// A whole frame of the range with the player in it: controller and every module (crouching and
// leaning by turns, walking up and down the concrete), health (fall check, overlay), the
// visible body and its animator. The range around him is static slabs, three crates and the
// touch controls, so the frame is nearly all the player's.
void BM_PlayerFrame(benchmark::State& state) {
  Range r;
  if (!r.loadFor(state)) return;
  zq::TouchControls& controls = zq::TouchControls::of(r.world);
  zq::Strikeframe::FPController& player = *r.player;
  const glm::vec3 start = player.transform().position();
  std::uint64_t frames = 0;
  auto frame = [&] {
    const std::uint64_t f = frames++;
    const std::uint64_t phase = f % (2 * kWalkFrames);
    if (phase == 0) {
      player.transform().setPosition(start);
      controls.releaseKey(zq::Key::S);
      controls.pressKey(zq::Key::W);
    } else if (phase == kWalkFrames) {
      controls.releaseKey(zq::Key::W);
      controls.pressKey(zq::Key::S);
    }
    if (f % 40 == 0) controls.pressKey(zq::Key::C);
    if (f % 40 == 20) controls.releaseKey(zq::Key::C);
    if (f % 50 == 0) controls.pressKey(zq::Key::E);
    if (f % 50 == 25) controls.releaseKey(zq::Key::E);
    r.world.frame(0.02f);
  };
  for (int i = 0; i < 4 * kWalkFrames; ++i) frame();  // every sound and state met once
  std::uint64_t iterations = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    frame();
    ++iterations;
  }
  reportAllocations(state, allocations.count(), iterations);
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
