// Brings a level's witch in when the level wakes: a copy of `WitchInsta` at this object's place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class WitchInstantiate : public Component {
 public:
  TemplateRef WitchInsta;
  /// Not used.
  Ref<SceneObject> raise;

  void awake() override;

  static void describe(Describer<WitchInstantiate>& d) {
    d.field("WitchInsta", &WitchInstantiate::WitchInsta).field("raise", &WitchInstantiate::raise);
  }
};

}  // namespace zq::Strikeframe
