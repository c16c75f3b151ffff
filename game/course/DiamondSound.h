// The pickup sound of a diamond: plays the object's own sound source when a scene binding
// calls DiamondCollect.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class DiamondSound : public Component {
 public:
  /// The sound source on this object, found when the object is created.
  Ref<AudioSource> diamondCollectible;

  /// Looked up at creation, so a binding that fires before the first frame still plays.
  void awake() override;
  void DiamondCollect();

  static void describe(Describer<DiamondSound>& d);
};

}  // namespace zq
