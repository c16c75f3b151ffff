// The saved master volume: SetVolume is the settings slider that stores it, SetVolAtStart
// applies it when its scene starts (the slider's changes are heard from the next scene on).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"

namespace zq {

class SetVolume : public Component {
 public:
  /// Range 0-1.
  Ref<Slider> mainSld;

  void start() override;
  /// Stores the slider's value as "GameVolume".
  void OnVolumeChange(float newVolumeValue);

  static void describe(Describer<SetVolume>& d) {
    d.field("mainSld", &SetVolume::mainSld).operation("OnVolumeChange", &SetVolume::OnVolumeChange);
  }
};

class SetVolAtStart : public Component {
 public:
  void start() override;
  static void describe(Describer<SetVolAtStart>&) {}
};

/// Plays its object's sound source when the object starts (ambient loops).
class soundLevel : public Component {
 public:
  Ref<AudioSource> aud;

  void start() override;
  static void describe(Describer<soundLevel>& d) { d.field("aud", &soundLevel::aud); }
};

}  // namespace zq
