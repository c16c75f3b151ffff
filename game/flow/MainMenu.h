// Menu buttons that open a scene named by the button, showing a loading cover first, and quit.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class MainMenu : public Component {
 public:
  Ref<SceneObject> Loading;

  void LoadLevel(const std::string& sceneName);
  void Exit();

  static void describe(Describer<MainMenu>& d);
};

}  // namespace zq
