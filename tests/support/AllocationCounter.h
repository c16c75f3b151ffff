// Counts every global operator new in a program that links zq_allocation_counter (the
// allocation tests and the benchmarks), so they can tell how many heap allocations a frame or
// a physics step makes.
#pragma once

#include <cstdint>

namespace zq::test {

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

}  // namespace zq::test
