// A frame of 1 000 running tweens: 900 objects and 100 widgets on a canvas, each moving back
// and forth between two points, a new tween started by each completion. Time and heap
// allocations per frame; after the warm-up (storage grown, every tween restarted once) a frame
// allocates nothing, completions included.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/GameSetup.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr int kObjects = 900;
constexpr int kWidgets = 100;

// Back and forth for good: each completion starts the way back. The callback captures two
// words, which std::function keeps without allocating.
zq::Tweens* shuttleTweens = nullptr;
void leg(zq::SceneObject* o, bool out) {
  const float duration = 0.5f + static_cast<float>(o->handleSlot() % 50) * 0.02f;
  shuttleTweens->move(*o, out ? glm::vec3(5, 2, 0) : glm::vec3(0), duration)
      .ease(out ? zq::Ease::InOutSine : zq::Ease::OutExpo)
      .onComplete([o, out] { leg(o, !out); });
}

void BM_Tweens(benchmark::State& state) {
  zq::World world;
  zq::GameSetup game(world);
  std::string scene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)";
  for (int i = 0; i < kWidgets; ++i) {
    scene += std::string(i ? "," : "") + R"({"name": "W", "components": [{"type": "RectTransform"}]})";
  }
  scene += "]}";
  for (int i = 0; i < kObjects; ++i) scene += R"(, {"name": "O"})";
  scene += "]}";
  world.scenes().addSceneText("Tweens", scene);
  if (!world.scenes().loadNow("Tweens")) {
    state.SkipWithError("the tween scene did not load");
    return;
  }
  zq::Tweens& tweens = zq::Tweens::of(world);
  std::vector<zq::SceneObject*> targets;
  world.forEachObject([&targets](zq::SceneObject& o) {
    if (o.name() != "Canvas") targets.push_back(&o);
  });
  tweens.reserve(2 * (kObjects + kWidgets));  // every tween and every completion's successor
  shuttleTweens = &tweens;
  for (zq::SceneObject* o : targets) leg(o, true);
  for (int i = 0; i < 500; ++i) world.frame(0.02f);

  std::uint64_t frames = 0;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) {
    world.frame(0.02f);
    ++frames;
  }
  const auto allocs = static_cast<double>(allocations.count());
  state.counters["allocs_per_frame"] = benchmark::Counter(allocs / static_cast<double>(frames));
  state.counters["tweens"] = static_cast<double>(tweens.count());
}
BENCHMARK(BM_Tweens);

}  // namespace
