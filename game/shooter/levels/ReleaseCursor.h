// On a level's result panels (finished, failed): when the panel comes up, the gun's look lets
// go of the cursor, so the panel's buttons take clicks without Escape first.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {
class World;
}

namespace zq::Strikeframe {

class ReleaseCursor : public Component {
 public:
  void onEnable() override;

  static void describe(Describer<ReleaseCursor>&) {}
};

/// The gun player's look holds the cursor (true) or leaves it free (false); nothing without a player.
void lookHoldsCursor(World& world, bool holds);

}  // namespace zq::Strikeframe
