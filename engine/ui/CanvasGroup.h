// Fades and locks a whole subtree of widgets: its alpha multiplies every graphic below, and
// it can make them non-interactable or let pointers pass through them. Groups multiply down
// the tree unless one ignores its parents.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SceneObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;           // 0..1
  bool interactable = true;     // widgets below take input
  bool blocksRaycasts = true;   // graphics below are hit by pointers
  bool ignoreParentGroups = false;

  /// Product of the alphas of the enabled groups on `o` and above.
  static float alphaOf(const SceneObject& o);
  /// No enabled group on `o` or above turns interaction off.
  static bool allowsInteraction(const SceneObject& o);
  /// No enabled group on `o` or above turns raycasts off.
  static bool allowsRaycasts(const SceneObject& o);

  static void describe(Describer<CanvasGroup>& d);
};

}  // namespace zq
