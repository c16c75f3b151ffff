// The first scene's logic: counts launches, writes the first-launch defaults, and from the
// second launch on shows the skip button at a tap. The intro's own end is a timed scene change
// set up in the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class introScript : public Component {
 public:
  Ref<SceneObject> skipButton;

  void start() override;
  void update() override;

  /// Opens the start menu.
  void OnSkipPress();

  static void describe(Describer<introScript>& d);
};

}  // namespace zq
