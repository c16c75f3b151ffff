// Input scripts: loading a 5 MB script whose events come in shuffled frame order, against parsing
// its JSON text alone, to see what ordering and checking the events add on top of the parser.
#include "engine/input/ScriptedInput.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kScriptBytes = 5u << 20;

// Events of every common kind, long drags among them, at frames spread over an hour of play,
// listed in random order.
std::string shuffledScript() {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> frameOf(1, 180000);
  std::uniform_int_distribution<int> coordinate(0, 1279);
  std::vector<std::string> events;
  std::size_t bytes = 0;
  for (int i = 0; bytes < kScriptBytes; ++i) {
    const int frame = frameOf(random);
    const int x = coordinate(random);
    const int y = coordinate(random) % 720;
    switch (i % 6) {
      case 0: events.push_back(fmt::format(R"({{"frame": {}, "type": "keyPress", "key": "W", "hold": 30}})", frame)); break;
      case 1: events.push_back(fmt::format(R"({{"frame": {}, "type": "tap", "id": 1, "position": [{}, {}]}})", frame, x, y)); break;
      case 2:
        events.push_back(fmt::format(R"({{"frame": {}, "type": "drag", "id": 2, "from": [{}, {}], "to": [{}, {}], "frames": 600}})",
                                     frame, x, y, y, x));
        break;
      case 3: events.push_back(fmt::format(R"({{"frame": {}, "type": "mouseMove", "position": [{}, {}]}})", frame, x, y)); break;
      case 4: events.push_back(fmt::format(R"({{"frame": {}, "type": "padAxis", "axis": "LeftX", "value": -0.5}})", frame)); break;
      default: events.push_back(fmt::format(R"({{"frame": {}, "type": "keyUp", "key": "Space"}})", frame)); break;
    }
    bytes += events.back().size() + 2;
  }
  std::shuffle(events.begin(), events.end(), random);
  std::string text = "{\"events\": [\n";
  for (std::size_t i = 0; i < events.size(); ++i) text += events[i] + (i + 1 < events.size() ? ",\n" : "\n");
  return text + "]}\n";
}

void BM_InputScript_LoadShuffled5MB(benchmark::State& state) {
  const std::string text = shuffledScript();
  std::size_t pending = 0;
  for (auto _ : state) {
    zq::ScriptedInput script;
    std::string error;
    if (!script.loadText(text, "bench.json", error)) state.SkipWithError(error.c_str());
    pending = script.pending();
    benchmark::DoNotOptimize(pending);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["events_played"] = static_cast<double>(pending);
}
BENCHMARK(BM_InputScript_LoadShuffled5MB)->Unit(benchmark::kMillisecond);

// The reference: the JSON parser alone on the same text.
void BM_InputScript_ParseShuffled5MB(benchmark::State& state) {
  const std::string text = shuffledScript();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_InputScript_ParseShuffled5MB)->Unit(benchmark::kMillisecond);

}  // namespace
