// One on-screen control's place in the left-handed layout: with "InvertTheControls" set, the
// control moves to (xPos, yPos) when the level starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class InvertControls : public Component {
 public:
  /// The anchored position in the inverted layout (canvas units).
  float xPos = 0.0f;
  float yPos = 0.0f;

  void start() override;

  static void describe(Describer<InvertControls>& d) {
    d.field("xPos", &InvertControls::xPos).field("yPos", &InvertControls::yPos);
  }
};

}  // namespace zq
