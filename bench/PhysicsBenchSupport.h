// Shared by the physics benchmarks: the time a benchmark loop took per iteration, and a table
// of raw Bullet's seconds per step so the engine's run of the same scene can report its ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace zq::bench {

inline double secondsPerIteration(std::chrono::steady_clock::time_point start, const benchmark::State& state) {
  const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
  return state.iterations() > 0 ? d.count() / static_cast<double>(state.iterations()) : 0.0;
}

/// Raw Bullet's seconds per step, by workload name (with its argument).
inline std::map<std::string, double>& bulletSecondsPerStep() {
  static std::map<std::string, double> m;
  return m;
}

/// Adds the engine's ratio to the Bullet run of `workload`, once that has been measured.
inline void reportRatio(benchmark::State& state, const std::string& workload, double engineSeconds,
                        const std::string& counter = "ratio_to_bullet") {
  const auto bullet = bulletSecondsPerStep().find(workload);
  if (bullet != bulletSecondsPerStep().end() && bullet->second > 0.0) {
    state.counters[counter] = engineSeconds / bullet->second;
  }
}

}  // namespace zq::bench
