// Drawing the test course's HUD, and with the pause panel over it, in a hidden 1280 x 720
// window: time and heap allocations of the UI pass per frame (the world's own frame is not
// counted), and the draw calls it takes. Part of zq_bench_render; run it under a display:
//
//   scripts/with-display build/default/bench/zq_bench_render --benchmark_filter=UiDraw
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"
#include "platform/sdl/ui/ImGuiLayer.h"
#include "platform/sdl/ui/UiRenderer.h"
#include "platform/sdl/window/SdlWindow.h"
#include "tests/support/AllocationCounter.h"

namespace {

void BM_UiDraw(benchmark::State& state) {
  zq::SdlWindow window;
  zq::WindowSettings ws;
  ws.hidden = true;
  ws.verticalSync = false;
  zq::ImGuiLayer layer;
  if (!window.open(ws) || !layer.init(window.handle(), window.glContext())) {
    state.SkipWithError("no display or GL context");
    return;
  }
  zq::UiRenderer renderer(layer);
  zq::World world;
  zq::GameSetup game(world);
  if (!game.loadContent(ZQ_CONTENT_DIR) || !world.scenes().loadNow("TestCourse")) {
    state.SkipWithError("TestCourse did not load");
    return;
  }
  world.service<zq::InputState>()->setScreenSize(1280, 720);
  if (state.range(0) == 1) world.find("Canvas")->findChild("PauseMenu")->setActive(true);
  const auto drawUi = [&] {
    layer.beginFrame();
    renderer.draw(world);
    layer.endFrame();
  };
  for (int i = 0; i < 10; ++i) {
    world.frame(0.02f);
    drawUi();
  }
  std::uint64_t allocations = 0;
  std::uint64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.frame(0.02f);
    state.ResumeTiming();
    const std::uint64_t before = zq::test::allocationCount();
    drawUi();
    window.swap();  // the picture is finished, not only queued
    allocations += zq::test::allocationCount() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["draw_calls"] = layer.drawCalls();
}
// 0: the HUD alone; 1: the pause panel over it.
BENCHMARK(BM_UiDraw)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
