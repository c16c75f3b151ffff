// A sound player for animation events: a clip's event calls PlaySound with a clip name (a
// reload's magazine out and in, a bolt pulled) and it plays on the object's AudioSource.
// Without a source nothing plays.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe::Utility {

class AudioHandler : public Component {
 public:
  /// Sets the source's clip to `clip` and plays it.
  void PlaySound(const std::string& clip);
  AudioSource* GetAudioSource() const { return audioSource.get(); }

  void awake() override;

  static void describe(Describer<AudioHandler>& d);

 private:
  Ref<AudioSource> audioSource;
};

}  // namespace zq::Strikeframe::Utility
