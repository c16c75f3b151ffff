// The statistics panel: the play counters as numbers, the shooter's coins with " $", and the
// experience slider with its value.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zq {

class Statistics : public Component {
 public:
  Ref<Text> TotalPassed, TotalFailed, PassedLevels, TotalCollisions, TotalScores, levelXpTXT;
  Ref<Slider> levelXP;

  void start() override { LoadState(); }
  void LoadState();

  static void describe(Describer<Statistics>& d);
};

}  // namespace zq
