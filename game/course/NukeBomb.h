// Drops a nuclear blast: every frame in which the primary fire input goes down (a touch
// beginning or the left mouse button), its blast template is spawned at the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class NukeBomb : public Component {
 public:
  /// An object with a Nuclear_bomb.
  TemplateRef blast;

  void update() override;

  static void describe(Describer<NukeBomb>& d) { d.field("blast", &NukeBomb::blast); }
};

}  // namespace zq
