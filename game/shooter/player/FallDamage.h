// One row of the player's fall damage table: a fall of more than minHeight and less than
// maxHeight metres costs `damage` health.
#pragma once

#include "engine/core/RecordCodec.h"

namespace zq::Strikeframe {

struct FallDamage {
  float minHeight = 0.0f;
  float maxHeight = 0.0f;
  int damage = 0;

  static void describeRecord(RecordDescriber<FallDamage>& d) {
    d.field("minHeight", &FallDamage::minHeight)
        .field("maxHeight", &FallDamage::maxHeight)
        .field("damage", &FallDamage::damage);
  }
};

}  // namespace zq::Strikeframe
