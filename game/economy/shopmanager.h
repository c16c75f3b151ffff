// One ball page of the ball shop: buys its ball for "TotalDiamond" (10 each, whichever page),
// selects it into "SelectedBall" and returns to the level selector after a fade, and pages to
// the previous or next ball.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class shopmanager : public Component {
 public:
  /// Every ball costs this much "TotalDiamond".
  static constexpr int kBallPrice = 10;

  /// The ball's number in "SelectedBall" (1-4).
  int ballNo = 1;
  /// The key that records the purchase (1 = bought).
  std::string ballName;
  Ref<SceneObject> buyBtn, selectBtn, priceTag;
  Ref<SceneObject> previousBall, thisBall, nextBall;
  Ref<SceneObject> previousBallUI, thisballUI, nextBallUI;
  /// Shown when "TotalDiamond" is short.
  Ref<SceneObject> noDiamondError;
  /// Shown after a purchase, pointing at the select button.
  Ref<SceneObject> hand;
  /// Holds the purchase sound.
  Ref<SceneObject> diamondAud;
  bool startCounting = false;
  float a = 0.0f;
  Ref<SceneObject> fade;

  void start() override;
  void physicsStep() override;

  /// Buys the ball; an owned ball spends nothing.
  void OnBuy();
  void OnSelectPressed();
  void NextButtonpressed();
  void PreviousButtonpressed();

  bool owned() const;

  static void describe(Describer<shopmanager>& d);
};

}  // namespace zq
