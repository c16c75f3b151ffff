// A sound source on a scene object: one clip, its volume, looping, and play on awake.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Playback.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class AudioSource : public Component, public Playback {
 public:
  std::string clip;          // sound file name under content/sounds, without folder
  float volume = 1.0f;       // 0..1
  bool loop = false;
  bool playOnAwake = false;  // plays each time the source is enabled
  bool mute = false;

  void play();
  /// Plays `otherClip` once on this source without changing `clip`.
  void playOneShot(const std::string& otherClip, float volumeScale = 1.0f);
  void stop();
  bool isPlaying() const override;
  /// Sets `volume`, the sound playing now included.
  void setVolume(float v);
  /// Times play() or playOneShot() was called (tests and diagnostics).
  int playCount() const { return playCount_; }

  void onEnable() override;
  void onDisable() override { stop(); }

  static void describe(Describer<AudioSource>& d);

 private:
  std::uint32_t voice_ = 0;
  int playCount_ = 0;
};

void registerAudioComponents();

}  // namespace zq
