// Marks a template as a one-off effect (a splash, a pickup sound): a copy ends once every sound
// source and particle effect on its object has finished, or after `lifetime` seconds of game
// time when that is set (for a looping effect, or one with nothing that plays). Ending recycles
// the copy (World::recycle), so spawning the same template again allocates nothing. Its object
// must be the template's root.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SpawnedEffect : public Component {
 public:
  /// Seconds of game time the copy lives; 0: until nothing on the object plays any more.
  float lifetime = 0.0f;

  void onEnable() override;
  void update() override;

  static void describe(Describer<SpawnedEffect>& d);

 private:
  bool anythingPlaying() const;
  double shownAt_ = 0.0;
};

/// Registers the component types of the engine core (SpawnedEffect).
void registerCoreComponents();

}  // namespace zq
