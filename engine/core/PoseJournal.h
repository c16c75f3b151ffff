// Objects whose world pose or layer may have changed since a system last looked, so a system
// that mirrors poses elsewhere (physics) need not visit every object it mirrors each step.
//
// A transform lists its object when it changes while it is watched or has children (moving a
// parent moves every descendant), once until the list is taken, and only while the journal is
// enabled. Whoever takes the list walks the subtrees of the listed objects for watched ones.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace zq {

class SceneObject;

class PoseJournal {
 public:
  PoseJournal() { entries_.reserve(256); }

  /// A system that takes the list turns listing on; off forgets what was listed.
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  /// The listed objects still alive, into `out` (cleared first); the journal starts afresh.
  void take(std::vector<SceneObject*>& out);

 private:
  friend class Transform;
  void add(SceneObject& object);

  bool enabled_ = false;
  std::vector<Ref<SceneObject>> entries_;
};

}  // namespace zq
