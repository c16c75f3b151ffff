#include "engine/render/ParticleEffect.h"

#include "engine/core/World.h"

namespace zq {

void ParticleEffect::play() {
  ++playCount_;
  playing_ = true;
  startedAt_ = object().world() ? world().time().time() : 0.0;
}

bool ParticleEffect::isPlaying() const {
  if (!playing_) return false;
  if (loop || !object().world()) return true;
  return world().time().time() - startedAt_ < duration;
}

}  // namespace zq
