// The gun-selection relay, sending side: a menu button asks the scene's game manager to open
// the gun selection; a DumpScript that starts afterwards carries it out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SceneScript : public Component {
 public:
  void SceneChange_toGunSelection();

  static void describe(Describer<SceneScript>& d) {
    d.operation("SceneChange_toGunSelection", &SceneScript::SceneChange_toGunSelection);
  }
};

}  // namespace zq
