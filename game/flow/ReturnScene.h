// Goes back to the scene the player came from: a screen opened from several places (the gun
// shop, from the home menu's showroom or the play scene's gun panel) returns to whichever it
// was. With no scene before this one, `fallback` opens. The device back key does the same.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class ReturnScene : public Component {
 public:
  std::string fallback = "Garage";

  void update() override;
  /// The back button.
  void GoBack();

  static void describe(Describer<ReturnScene>& d) {
    d.field("fallback", &ReturnScene::fallback).operation("GoBack", &ReturnScene::GoBack);
  }
};

}  // namespace zq
