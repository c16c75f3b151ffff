// What a scene change costs the frame it happens in: building and waking each scene of the
// build, the way a plain change does at the end of a frame. A change that must not hold the
// window goes through the loader, which spreads the build over frames.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/GameSetup.h"

namespace {

void BM_SceneChange(benchmark::State& state, const std::string& scene) {
  zq::World world;
  zq::GameSetup game(world);
  if (!game.loadContent(ZQ_CONTENT_DIR)) {
    state.SkipWithError("content did not load");
    return;
  }
  zq::Log::setConsoleLevel(zq::LogLevel::Warning);  // a line per load would be timed too
  for (auto _ : state) {
    if (!world.scenes().loadNow(scene)) state.SkipWithError("the scene did not load");
  }
}

// One benchmark per scene of the shipped build list.
const bool registered = [] {
  std::ifstream file(std::string(ZQ_CONTENT_DIR) + "/build.json");
  const nlohmann::json build = nlohmann::json::parse(file, nullptr, false);
  if (build.is_discarded()) return false;
  for (const auto& name : build["scenes"]) {
    const std::string scene = name.get<std::string>();
    benchmark::RegisterBenchmark(("BM_SceneChange/" + scene).c_str(), BM_SceneChange, scene)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
