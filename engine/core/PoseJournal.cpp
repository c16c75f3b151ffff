/*
 * Pairs a list of handles with a journaled_ flag on each listed transform: add() sets the flag,
 * take() clears it on the survivors.
 */
#include "engine/core/PoseJournal.h"

#include "engine/core/SceneObject.h"

namespace zq {

void PoseJournal::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Emptying entries_ alone would leave journaled_ set on live transforms, so the list is taken
  // and discarded.
  if (!enabled) {
    std::vector<SceneObject*> dropped;
    take(dropped);
  }
}

void PoseJournal::add(SceneObject& object) {
  if (!enabled_) return;
  object.transform().journaled_ = true;
  entries_.emplace_back(&object);
}

void PoseJournal::take(std::vector<SceneObject*>& out) {
  out.clear();
  for (const Ref<SceneObject>& ref : entries_) {
    if (SceneObject* o = ref.get()) {
      o->transform().journaled_ = false;
      out.push_back(o);
    }
  }
  entries_.clear();
}

}  // namespace zq
