// A storm that wanders over the course: a counter grows by a fixed 0.02 every frame (not by
// the frame's duration), and when it passes `lightFreq` the storm jumps to a random spot of
// its area, keeping its height. With the default 3 that is every 151 frames, so the storm
// moves more often at a higher frame rate.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class thunderstorm : public Component {
 public:
  float minimumX = 0.0f, maximumX = 0.0f, minimumZ = 0.0f, maximumZ = 0.0f;
  /// Counter value between moves.
  float lightFreq = 3.0f;
  /// Counter since the last move.
  float lightningFreqCount = 0.0f;

  static constexpr float kCountPerFrame = 0.02f;

  void start() override { lightningFreqCount = 0.0f; }
  void update() override;

  static void describe(Describer<thunderstorm>& d);
};

}  // namespace zq
