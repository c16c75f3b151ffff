// Seedable random numbers, so tests and replays see the same sequence.
#pragma once

#include <cstdint>
#include <random>

namespace zq {

class Random {
 public:
  explicit Random(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
  void seed(std::uint32_t seed) { engine_.seed(seed); }
  /// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }
  /// Float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
  }
  /// Float in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

}  // namespace zq
