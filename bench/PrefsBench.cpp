// Preference store: per-key reads and writes against a plain hash map of the same keys, and a
// save of a store of typical size.
#include "tests/support/AllocationCounter.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kKeys = 500;

// Key names shaped like the game's: a word and a number.
std::vector<std::string> makeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back(fmt::format("{}{}", i % 2 ? "Material" : "ftLevelScene", i));
  return keys;
}

void fill(zq::PreferenceStore& store, const std::vector<std::string>& keys) {
  for (int i = 0; i < kKeys; ++i) {
    if (i % 5 == 3) {
      store.writeFloat(keys[i], static_cast<float>(i) * 0.5f);
    } else if (i % 5 == 4) {
      store.writeString(keys[i], fmt::format("Scene {}", i));
    } else {
      store.writeInt(keys[i], i);
    }
  }
}

// Int keys only, so that every read below hits a stored int.
std::vector<std::string> intKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> out;
  for (int i = 0; i < kKeys; ++i) {
    if (i % 5 < 3) out.push_back(keys[i]);
  }
  return out;
}

void reportAllocations(benchmark::State& state, const zq::test::AllocationScope& scope) {
  state.counters["allocs_per_op"] =
      benchmark::Counter(static_cast<double>(scope.count()), benchmark::Counter::kAvgIterations);
}

void BM_Prefs_ReadInt(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  const std::vector<std::string> reads = intKeys(keys);
  zq::PreferenceStore store;
  fill(store, keys);
  std::size_t next = 0;
  zq::test::AllocationScope allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.readInt(reads[next]));
    next = next + 1 == reads.size() ? 0 : next + 1;
  }
  reportAllocations(state, allocations);
}
BENCHMARK(BM_Prefs_ReadInt);

void BM_Prefs_WriteInt(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  const std::vector<std::string> writes = intKeys(keys);
  zq::PreferenceStore store;
  fill(store, keys);
  std::size_t next = 0;
  std::int32_t value = 0;
  zq::test::AllocationScope allocations;
  for (auto _ : state) {
    store.writeInt(writes[next], ++value);
    next = next + 1 == writes.size() ? 0 : next + 1;
  }
  benchmark::DoNotOptimize(store.readInt(writes[0]));
  reportAllocations(state, allocations);
}
BENCHMARK(BM_Prefs_WriteInt);

// The reference: a plain map from the same string keys to ints.
void BM_HashMap_ReadInt(benchmark::State& state) {
  const std::vector<std::string> keys = makeKeys();
  const std::vector<std::string> reads = intKeys(keys);
  std::unordered_map<std::string, int> map;
  for (int i = 0; i < kKeys; ++i) map.emplace(keys[i], i);
  std::size_t next = 0;
  for (auto _ : state) {
    const auto it = map.find(reads[next]);
    benchmark::DoNotOptimize(it == map.end() ? 0 : it->second);
    next = next + 1 == reads.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_HashMap_ReadInt);

// The frame path of a course level: the camera writes its yaw, the ball reads it.
void BM_Prefs_CameraFrame(benchmark::State& state) {
  zq::PreferenceStore store;
  fill(store, makeKeys());
  store.writeInt("CamAngle", 0);
  std::int32_t yaw = 0;
  zq::test::AllocationScope allocations;
  for (auto _ : state) {
    store.writeInt("CamAngle", yaw = (yaw + 90) % 360);
    benchmark::DoNotOptimize(store.readInt("CamAngle"));
  }
  reportAllocations(state, allocations);
}
BENCHMARK(BM_Prefs_CameraFrame);

// One changed value, then a whole atomic save (temporary file, fsync, renames, folder fsync).
void BM_Prefs_Flush(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "zq_bench_prefs_XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  zq::Log::setConsoleLevel(zq::LogLevel::Warning);  // the first save's "starting empty" note
  {
    zq::PreferenceStore store(folder);
    fill(store, makeKeys());
    std::int32_t value = 0;
    for (auto _ : state) {
      store.writeInt("CamAngle", ++value);
      if (!store.flush()) state.SkipWithError("flush failed");
    }
  }
  zq::Log::setConsoleLevel(zq::LogLevel::Info);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder + "/prefs.txt"));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Prefs_Flush)->Unit(benchmark::kMicrosecond);

}  // namespace
