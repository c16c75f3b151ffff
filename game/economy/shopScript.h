// The ball shop scene: opens on the page of the chosen ball, shows the "TotalDiamond" wallet,
// and goes back to the level selector (button or the device back key) after a fade.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class shopScript : public Component {
 public:
  Ref<SceneObject> ball1UI, ball2UI, ball3UI, ball4UI;
  Ref<SceneObject> ball1, ball2, ball3, ball4;
  Ref<SceneObject> lessDiamondmessage;
  /// Holds the wallet label.
  Ref<SceneObject> diamondText;
  bool startCounting = false;
  float a = 0.0f;
  Ref<SceneObject> fade;

  void start() override;
  void update() override;
  void physicsStep() override;

  void GoBack();
  void OKPressedInMessage();

  static void describe(Describer<shopScript>& d);
};

}  // namespace zq
