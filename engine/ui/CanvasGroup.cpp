/*
 * Answers alpha, interaction and raycast queries by walking from an object up through its parents,
 * visiting the enabled groups on the way. The three queries share forEachGroup and differ only in
 * what their callback gathers; nothing is cached, so changed settings count at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace zq {
namespace {

// Calls fn on every enabled group from `o` upwards, stopping after a group that ignores its
// parents (or when fn returns false).
template <class Fn>
void forEachGroup(const SceneObject& o, Fn fn) {
  for (const SceneObject* s = &o; s; s = s->parent()) {
    bool stop = false;
    for (const auto& c : s->components()) {
      const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      if (!fn(*g)) return;
      // The flag is acted on only after the component loop, so other groups on the same object
      // still count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::alphaOf(const SceneObject& o) {
  float alpha = 1.0f;
  forEachGroup(o, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::allowsInteraction(const SceneObject& o) {
  bool allowed = true;
  // The assignment is also the return value: the first group that refuses ends the walk and leaves
  // allowed false.
  forEachGroup(o, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

bool CanvasGroup::allowsRaycasts(const SceneObject& o) {
  bool allowed = true;
  forEachGroup(o, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

void CanvasGroup::describe(Describer<CanvasGroup>& d) {
  d.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace zq
