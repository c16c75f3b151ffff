#include "engine/time/RoutineFrames.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZQ_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZQ_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZQ_POISON(p, n) static_cast<void>(0)
#define ZQ_UNPOISON(p, n) static_cast<void>(0)
#endif

namespace zq::routine_frames {
namespace {

constexpr std::size_t kSmallest = 64;
constexpr std::size_t kClassCount = 7;  // 64, 128, ..., 4096 bytes
static_assert(kSmallest << (kClassCount - 1) == kLargestPooled);

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destructible, so it needs no exit-time clean-up and outlives every routine still
// freed while statics are torn down; what it holds stays reachable until exit.
struct FreeLists {
  std::array<FreeBlock*, kClassCount> heads{};
};
FreeLists g_lists;

std::size_t classOf(std::size_t size) {
  std::size_t index = 0;
  for (std::size_t capacity = kSmallest; capacity < size; capacity <<= 1) ++index;
  return index;
}

}  // namespace

void* allocate(std::size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  const std::size_t index = classOf(size);
  if (FreeBlock* block = g_lists.heads[index]) {
    ZQ_UNPOISON(block, kSmallest << index);
    g_lists.heads[index] = block->next;
    return block;
  }
  return ::operator new(kSmallest << index);
}

void release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargestPooled) {
    ::operator delete(block);
    return;
  }
  const std::size_t index = classOf(size);
  auto* freed = ::new (block) FreeBlock{g_lists.heads[index]};
  // A cached frame is off limits until handed out again, so the sanitizer still catches a
  // routine used after it ended. The link stays readable: the leak checker follows it.
  ZQ_POISON(freed + 1, (kSmallest << index) - sizeof(FreeBlock));
  g_lists.heads[index] = freed;
}

}  // namespace zq::routine_frames
