// The control-set screen, drawn with the immediate-mode layer: one button switches between
// the on-screen buttons and the joystick (the joystick unless chosen otherwise). The back key
// returns to the start menu through the loader scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GuiSkin.h"

namespace zq {

class inputChoice : public Component {
 public:
  /// The screen's look.
  GuiSkin settingSkin;

  void start() override;
  void update() override;
  void onGui() override;

  static void describe(Describer<inputChoice>& d) { d.field("settingSkin", &inputChoice::settingSkin); }
};

}  // namespace zq
