// A wooden prop that knocks: a hit faster than 2 units per second (relative speed) plays its
// own sound.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class woodCollision : public Component {
 public:
  /// Its own sound source, looked up at start.
  Ref<AudioSource> aud;

  static constexpr float kKnockSpeed = 2.0f;

  void start() override;
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace zq
