// Frames of the test course drawn by the OpenGL renderer in a hidden 1280x720 window: the
// median, 90th and 99th percentile frame time (game frame, draw and buffer swap; the swap waits
// for the frame to be drawn), draw calls per frame and heap allocations. Run it under a display:
//
//   scripts/with-display build/default/bench/zq_bench_render
//
// Under Xvfb that is Mesa's software renderer (llvmpipe), the slowest GPU the game meets.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "game/flow/PrefKeys.h"
#include "platform/sdl/render/GlRenderer.h"
#include "platform/sdl/window/SdlWindow.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kWarmUpFrames = 30;

struct Window {
  zq::SdlWindow window;
  zq::GlRenderer renderer;

  /// False, with the benchmark skipped, where there is no display or no GL 3.3.
  bool open(benchmark::State& state) {
    zq::Log::setConsoleLevel(zq::LogLevel::Error);
    zq::WindowSettings settings;
    settings.hidden = true;
    settings.verticalSync = false;
    if (window.open(settings) && renderer.init(ZQ_CONTENT_DIR)) return true;
    state.SkipWithError("no window or GL 3.3 context (run under scripts/with-display)");
    return false;
  }
};

// Times every frame of the benchmark loop and reports the spread, the draws and allocations.
void runFrames(benchmark::State& state, zq::World& world, Window& w) {
  const glm::ivec2 size = w.window.drawableSize();
  for (int i = 0; i < kWarmUpFrames; ++i) {
    world.frame(0.02f);
    w.renderer.render(world, size);
    w.window.swap();
  }
  std::vector<double> frameMs;
  frameMs.reserve(static_cast<std::size_t>(state.max_iterations));
  std::uint64_t renderAllocations = 0;
  zq::test::AllocationScope allocations;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.frame(0.02f);
    const std::uint64_t beforeRender = zq::test::allocationCount();
    w.renderer.render(world, size);
    renderAllocations += zq::test::allocationCount() - beforeRender;
    w.window.swap();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    frameMs.push_back(took.count() * 1000.0);
  }
  std::sort(frameMs.begin(), frameMs.end());
  const auto at = [&](double q) { return frameMs[static_cast<std::size_t>(q * static_cast<double>(frameMs.size() - 1))]; };
  const auto frames = static_cast<double>(frameMs.size());
  const zq::FrameStats stats = w.renderer.lastFrameStats();
  state.counters["median_ms"] = at(0.5);
  state.counters["p90_ms"] = at(0.9);
  state.counters["p99_ms"] = at(0.99);
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.count()) / frames;
  state.counters["render_allocs_per_frame"] = static_cast<double>(renderAllocations) / frames;
}

// The test course as a player sees it: the "high" graphics choice, the ball rolling along
// the first run; the argument is the anti-aliasing sample count.
void BM_TestCourseRender(benchmark::State& state) {
  Window w;
  if (!w.open(state)) return;
  zq::World world;
  zq::GameSetup game(world);
  world.prefs().writeInt(zq::prefkey::GameQuality, 2);
  if (!game.loadContent(ZQ_CONTENT_DIR) || !world.scenes().loadNow("TestCourse")) {
    state.SkipWithError("TestCourse did not load");
    return;
  }
  zq::QualitySettings::of(world).antiAliasing = static_cast<int>(state.range(0));
  zq::InputSystem::install(world).queue(zq::InputEvent::keyDown(zq::Key::W));
  runFrames(state, world, w);
}
BENCHMARK(BM_TestCourseRender)->Arg(0)->Arg(4)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The test course with the camera's effects the argument picks (1 sun shafts, 2 bloom,
// 4 colour grading; 7 all three), switched on through the saved settings as a player would.
void BM_TestCourseEffects(benchmark::State& state) {
  Window w;
  if (!w.open(state)) return;
  zq::World world;
  zq::GameSetup game(world);
  const auto effects = state.range(0);
  zq::PreferenceStore& prefs = world.prefs();
  prefs.writeInt(zq::prefkey::GameQuality, 2);
  prefs.writeInt(zq::prefkey::Shaft, effects & 1 ? 3 : 0);
  prefs.writeInt(zq::prefkey::Bloom, effects & 2 ? 3 : 0);
  prefs.writeInt(zq::prefkey::colorGrading, effects & 4 ? 3 : 0);
  if (!game.loadContent(ZQ_CONTENT_DIR) || !world.scenes().loadNow("TestCourse")) {
    state.SkipWithError("TestCourse did not load");
    return;
  }
  zq::InputSystem::install(world).queue(zq::InputEvent::keyDown(zq::Key::W));
  runFrames(state, world, w);
  state.counters["post_passes"] = w.renderer.lastFrameStats().postPasses;
}
BENCHMARK(BM_TestCourseEffects)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// A long course of 5000 objects: floor tiles and walls in four materials, with balls and
// diamonds among them, seen from the ball's camera height so that part of it is out of view.
void BM_ManyObjectsRender(benchmark::State& state) {
  Window w;
  if (!w.open(state)) return;
  zq::registerRenderComponents();
  const char* materials[] = {"Track", "Wall", "Trap", "Crate"};
  std::string objects;
  for (int i = 0; i < 5000; ++i) {
    const int x = i % 25 - 12;
    const int z = i / 25;
    const char* mesh = i % 25 == 0 ? "sphere" : i % 25 == 1 ? "diamond" : "cube";
    const float y = i % 25 < 2 ? 1.0f : (i % 5 == 0 ? 0.5f : -0.5f);
    objects += fmt::format(R"({}{{"name": "O{}", "position": [{}, {}, {}], "scale": [0.9, 0.9, 0.9],
        "components": [{{"type": "MeshRenderer", "fields": {{"mesh": "{}", "material": "{}"}}}}]}})",
                           i ? "," : "", i, x, y, z, mesh, i % 25 == 1 ? "Diamond" : materials[(i / 3) % 4]);
  }
  zq::World world;
  world.scenes().addSceneText("Many", R"({"objects": [
      {"name": "Camera", "position": [0, 4, -6], "rotation": [15, 0, 0], "components": [{"type": "Camera"}]},
      {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]}, )" + objects + "]}");
  if (!world.scenes().loadNow("Many")) {
    state.SkipWithError("the generated scene did not load");
    return;
  }
  zq::QualitySettings::of(world).setLevel(2);
  runFrames(state, world, w);
}
BENCHMARK(BM_ManyObjectsRender)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
