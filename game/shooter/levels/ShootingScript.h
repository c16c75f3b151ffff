// A fixed target figure: "targets: 3". Nothing changes the figure.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"

namespace zq::Strikeframe {

class ShootingScript : public Component {
 public:
  static int targetValue;
  Ref<Text> targets;

  void update() override { Labels::showNumber(targets.get(), targetValue, "targets: "); }

  static void describe(Describer<ShootingScript>& d) { d.field("targets", &ShootingScript::targets); }
};

}  // namespace zq::Strikeframe
