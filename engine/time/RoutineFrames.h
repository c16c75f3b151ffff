// Memory for routine coroutine frames. A game starts and ends routines all the time (a fall
// starts one every physics step), and a routine's frame is one heap block, so freed frames are
// kept in free lists by size class and handed out again: once a scene has run each of its
// routines once, starting and ending them allocates nothing. Frames above the largest class
// go to the global heap. Main thread only, like the routines themselves: the lists take no lock.
#pragma once

#include <cstddef>

namespace zq::routine_frames {

/// The largest frame the free lists keep (bytes).
inline constexpr std::size_t kLargestPooled = 4096;

void* allocate(std::size_t size);
/// `size` must be the size the block was allocated with.
void release(void* block, std::size_t size) noexcept;

}  // namespace zq::routine_frames
