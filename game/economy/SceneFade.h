// The ball shop's fade-then-load: a button shows the fade overlay and starts a counter that
// adds 0.02 per physics step; the first step with the counter at 1.0 or more opens the scene
// named by "SceneToLoad", once.
#pragma once

#include "engine/core/Ref.h"

namespace zq {

class Component;
class SceneObject;

struct SceneFade {
  /// Shows `overlay` and starts counting.
  static void begin(SceneObject* overlay, bool& counting, float& counter);
  /// One physics step of the counter; opens the scene when it is due.
  static void step(Component& owner, bool& counting, float& counter);
};

}  // namespace zq
