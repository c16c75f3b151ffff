// Counts every global operator new in the benchmark executable, so a benchmark can report
// how many heap allocations a frame or a physics step makes.
#pragma once

#include <cstdint>

namespace zq::bench {

/// Allocations made by this process since start-up.
std::uint64_t allocationCount();

/// Allocations made while the scope is alive.
class AllocationScope {
 public:
  AllocationScope() : start_(allocationCount()) {}
  std::uint64_t count() const { return allocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace zq::bench
