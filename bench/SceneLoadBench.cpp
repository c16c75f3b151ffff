// Scene loading: building a generated 2 000-object scene against parsing its JSON text alone,
// to see what the loader adds on top of the parser.
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/FieldSample.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr int kObjects = 2000;
constexpr int kChildrenPerRoot = 9;  // 200 roots with 9 children each

// The modulo wraps references that run past the last object, so each one names an id present in
// the scene: object 1998 asks for 2005 and gets "o5".
json ref(int i) { return json{{"ref", "o" + std::to_string(i % kObjects)}}; }

json objectJson(int i) {
  json fields = {{"speed", 1.5 + i}, {"count", i}, {"on", i % 2 == 0}, {"label", "thing " + std::to_string(i)},
                 {"offset", {0.5, 1.0, i}}, {"colour", {1.0, 0.5, 0.25, 1.0}}};
  // Reference load varies with the index: object 10 gets target "o17", targets "o11" to "o13" and
  // an onHit entry for "o21", while object 7 gets none. Many point forward, to objects that come
  // later in the text.
  if (i % 2 == 0) fields["target"] = ref(i + 7);
  if (i % 5 == 0) fields["targets"] = {ref(i + 1), ref(i + 2), ref(i + 3)};
  if (i % 10 == 0) fields["onHit"] = {{{"target", "o" + std::to_string((i + 11) % kObjects)}, {"component", "Thing"},
                                       {"operation", "Hit"}}};
  return json{{"id", "o" + std::to_string(i)},
              {"name", "Object" + std::to_string(i)},
              {"tag", i % 3 == 0 ? "Enemy" : "Untagged"},
              {"position", {i * 0.5, 0.0, -i * 0.25}},
              {"rotation", {0.0, i % 360, 0.0}},
              {"components", {{{"type", "Thing"}, {"fields", fields}}}}};
}

// Built once: the same text feeds both benchmarks.
const std::string& sceneText() {
  static const std::string text = [] {
    // "Thing" is registered in the same one-time initializer as the text, so the type is known
    // before any build that uses this text.
    zq::ComponentRegistry::global().add<zq::test::FieldSample>("Thing");
    json roots = json::array();
    // Steps by whole families: root 0 takes children 1 to 9, the next root is 10, and the last is
    // 1990, so each id appears once.
    for (int i = 0; i < kObjects; i += kChildrenPerRoot + 1) {
      json root = objectJson(i);
      for (int c = 1; c <= kChildrenPerRoot && i + c < kObjects; ++c) root["children"].push_back(objectJson(i + c));
      roots.push_back(std::move(root));
    }
    return json{{"objects", std::move(roots)}}.dump();
  }();
  return text;
}

void BM_SceneLoad(benchmark::State& state) {
  // Fetched ahead of the loop, so generating the text on the first call is not timed.
  const std::string& text = sceneText();
  for (auto _ : state) {
    zq::SceneLoader::Result result = zq::SceneLoader::build(text, "scenes/Bench.json", "Bench", 0, nullptr);
    if (!result.scene) {
      state.SkipWithError(result.errors.empty() ? "no scene" : result.errors.front().text().c_str());
      break;
    }
    state.PauseTiming();  // tearing the scene down is not part of the load
    // Emptied here because the destructor at the end of the loop body runs with the timer on
    // again.
    result = {};
    state.ResumeTiming();
  }
  state.counters["objects"] = kObjects;
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

void BM_SceneParseOnly(benchmark::State& state) {
  const std::string& text = sceneText();
  for (auto _ : state) {
    json doc = json::parse(text);
    benchmark::DoNotOptimize(doc);
    state.PauseTiming();
    // Frees the parsed tree while the timer is stopped, leaving only a null value to destroy
    // afterwards, which matches how BM_SceneLoad drops its result.
    doc = nullptr;
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SceneParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
