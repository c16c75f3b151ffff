// The splash of water: the ball entering its trigger volume plays the object's sound.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class waterSound : public Component {
 public:
  /// The splash; the object's own sound source when the scene leaves it out.
  Ref<AudioSource> aud;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(Describer<waterSound>& d) { d.field("aud", &waterSound::aud); }
};

}  // namespace zq
