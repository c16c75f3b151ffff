// Opens and closes the skin panel: its child "Container" grows to full height while the panel
// is open and shrinks to nothing while it is closed, easing a little each frame. The open
// flag is static so the ball's skin buttons can close the panel from anywhere in the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SkinChange : public Component {
 public:
  /// The panel is open (the container's height target is 1, else 0).
  static bool isOpen;

  /// The child "Container" whose vertical scale is animated; found at start.
  Ref<SceneObject> container;

  void start() override;
  void update() override;

  void OnClickBtn() { isOpen = true; }
  void OnExitBtn() { isOpen = false; }

  static void describe(Describer<SkinChange>& d);
};

}  // namespace zq
