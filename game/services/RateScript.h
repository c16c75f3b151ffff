// The rate prompt on the level-complete panel: on every fourth level it closes itself a
// second after it opens, and its button opens the app's store page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace zq {

class RateScript : public Component {
 public:
  Ref<SceneObject> rateusPanel;

  void start() override;
  void PressRateBtn();
  /// The close routine started at start-up.
  bool closing() const { return closing_; }

  static void describe(Describer<RateScript>& d);

 private:
  Routine closeAfterASecond();
  bool closing_ = false;
};

/// The rate-us popup's button: opens the app's store page.
class RateGame : public Component {
 public:
  void PressRateBtn();
  static void describe(Describer<RateGame>& d);
};

}  // namespace zq
