// Where raw input comes from: the platform's event queue (SDL), or a script for tests and
// headless play. The input system asks once per frame, at the input step.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace zq {

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Appends the events that belong to `frame` (the world's frame count, 1 for the first
  /// frame) to `out`, in the order they happened. `out` is reused from frame to frame.
  virtual void collect(std::uint64_t frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace zq
