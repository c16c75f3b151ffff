// The menu's sound manager: the global audio pause while the intro video plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class World;

class SoundManager : public Component {
 public:
  /// Pauses every sound (the intro video plays alone).
  void IntroSound();
  /// Lets every sound play again.
  void activatingGameSound();

  /// The same pause for code that has no sound manager of its own (the popup service).
  static void setGameAudioPaused(World& world, bool paused);

  static void describe(Describer<SoundManager>& d);
};

}  // namespace zq
