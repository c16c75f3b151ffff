// A particle effect (a hit flash, a splash, smoke). Play and stop are what the game calls; the
// renderer draws a playing effect from its preset name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Playback.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ParticleEffect : public Component, public Playback {
 public:
  std::string preset;       // the look, resolved by the renderer
  float duration = 1.0f;    // (s) of game time; a looping effect plays until stopped
  bool loop = false;
  bool playOnAwake = false;  // plays each time the effect is enabled

  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const override;
  /// Times play() was called (tests).
  int playCount() const { return playCount_; }

  void onEnable() override {
    if (playOnAwake) play();
  }

  static void describe(Describer<ParticleEffect>& d) {
    d.field("preset", &ParticleEffect::preset)
        .field("duration", &ParticleEffect::duration)
        .field("loop", &ParticleEffect::loop)
        .field("playOnAwake", &ParticleEffect::playOnAwake)
        .operation("Play", &ParticleEffect::play)
        .operation("Stop", &ParticleEffect::stop);
  }

 private:
  bool playing_ = false;
  double startedAt_ = 0.0;
  int playCount_ = 0;
};

}  // namespace zq
