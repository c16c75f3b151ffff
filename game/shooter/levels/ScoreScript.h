// The score label of a target level: " " and the points scored this process (100 a target).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"

namespace zq::Strikeframe {

class ScoreScript : public Component {
 public:
  static int scoreValue;
  /// Found under the object named "Score" when created.
  Ref<Text> score;

  void awake() override;
  void update() override { Labels::showNumber(score.get(), scoreValue, " "); }

  static void describe(Describer<ScoreScript>& d) { d.field("score", &ScoreScript::score); }
};

}  // namespace zq::Strikeframe
