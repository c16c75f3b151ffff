#include "game/course/thunderstorm.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

void thunderstorm::update() {
  lightningFreqCount += kCountPerFrame;
  // The comparison is strict: with a lightFreq of 0.05 the counts 0.02 and 0.04 wait and 0.06
  // moves the storm, on the third frame.
  if (lightningFreqCount <= lightFreq) return;
  // Restarting from zero drops the overshoot instead of carrying it into the next interval.
  lightningFreqCount = 0.0f;
  Random& random = world().random();
  const float x = random.range(minimumX, maximumX);
  const float z = random.range(minimumZ, maximumZ);
  // The height is read back at each jump, so a change made to it elsewhere is kept.
  transform().setPosition({x, transform().position().y, z});
}

void thunderstorm::describe(Describer<thunderstorm>& d) {
  d.field("minimumX", &thunderstorm::minimumX)
      .field("maximumX", &thunderstorm::maximumX)
      .field("minimumZ", &thunderstorm::minimumZ)
      .field("maximumZ", &thunderstorm::maximumZ)
      .field("lightFreq", &thunderstorm::lightFreq)
      .field("lightningFreqCount", &thunderstorm::lightningFreqCount);
}

}  // namespace zq
