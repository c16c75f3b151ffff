// The device back key (Escape on a desktop) opens `levelToLoad`; so does LoadNewScene from a
// button.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class escapeToLoadScene : public Component {
 public:
  std::string levelToLoad;

  void update() override;
  void LoadNewScene();

  static void describe(Describer<escapeToLoadScene>& d);
};

}  // namespace zq
