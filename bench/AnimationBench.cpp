// Animation evaluation: a frame of 500 objects, each posed by a two-track clip (position and
// rotation of a child), through the state machine and through the clip player. Time and heap
// allocations per frame; the target is none.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/AllocationCounter.h"

namespace {

constexpr float kFrameDelta = 0.016f;

// A looping swing: the object bobs up and down while its child "Arm" turns.
constexpr const char* kSwing = R"({
  "clips": {"Swing": {"loop": true, "tracks": [
    {"property": "position", "keys": [[0, [0, 0, 0]], [0.5, [0, 1, 0]], [1, [0, 0, 0]]]},
    {"path": "Arm", "property": "rotation", "keys": [[0, [0, 0, -60]], [0.5, [0, 0, 60]], [1, [0, 0, -60]]]}]}},
  "parameters": {"Go": "trigger"},
  "states": [{"name": "Swing", "clip": "Swing"}],
  "transitions": [{"from": "*", "to": "Swing", "conditions": [{"trigger": "Go"}]}]
})";

std::string sceneOf(int objects, const char* component) {
  std::string scene = R"({"objects": [)";
  for (int i = 0; i < objects; ++i) {
    if (i > 0) scene += ",";
    scene += R"({"name": "Swing", "position": [)" + std::to_string(i) + R"(, 0, 0], "components": [)" + component +
             R"(], "children": [{"name": "Arm"}]})";
  }
  return scene + "]}";
}

void runFrames(benchmark::State& state, const char* component) {
  zq::registerAnimComponents();
  zq::World world;
  zq::AnimationLibrary::of(world).addAnimationText("Swing", kSwing);
  world.scenes().addSceneText("Swings", sceneOf(static_cast<int>(state.range(0)), component));
  if (!world.scenes().loadNow("Swings")) {
    state.SkipWithError("the scene did not load");
    return;
  }
  for (int i = 0; i < 10; ++i) world.frame(kFrameDelta);
  const zq::test::AllocationScope allocations;
  for (auto _ : state) world.frame(kFrameDelta);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
  state.counters["objects"] = static_cast<double>(state.range(0));
}

void BM_AnimatorFrame(benchmark::State& state) {
  runFrames(state, R"({"type": "Animator", "fields": {"controller": "Swing"}})");
}
BENCHMARK(BM_AnimatorFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ClipPlayerFrame(benchmark::State& state) {
  runFrames(state, R"({"type": "ClipPlayer", "fields": {"clips": "Swing", "clip": "Swing"}})");
}
BENCHMARK(BM_ClipPlayerFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
