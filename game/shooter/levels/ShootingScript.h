// A fixed target figure: "targets: 3". Nothing changes the figure.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/shooter/levels/CountLabel.h"

namespace zq::Strikeframe {

class ShootingScript : public Component {
 public:
  static int targetValue;
  Ref<Text> targets;

  void update() override { label_.show(targets.get(), targetValue); }

  static void describe(Describer<ShootingScript>& d) { d.field("targets", &ShootingScript::targets); }

 private:
  CountLabel label_{"targets: "};
};

}  // namespace zq::Strikeframe
