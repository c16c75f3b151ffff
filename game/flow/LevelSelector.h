// A simple level selector on "levelReached" (counted from 1; no part of the game writes it, so
// it reads 1): buttons at or beyond it close, buttons before the reached one open, and the
// reached one keeps its scene state. Each change also switches the first active object tagged
// "Lock" (on for a closed button, off for an open one).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace zq {

class LevelSelector : public Component {
 public:
  std::vector<Ref<Button>> levelButtons;

  void awake() override;

  static void describe(Describer<LevelSelector>& d) { d.field("levelButtons", &LevelSelector::levelButtons); }
};

}  // namespace zq
