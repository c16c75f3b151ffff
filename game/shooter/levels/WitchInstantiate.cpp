/*
 * Places one copy of its template on waking, or nothing when none is set.
 */
#include "game/shooter/levels/WitchInstantiate.h"

#include "engine/core/World.h"

namespace zq::Strikeframe {

void WitchInstantiate::awake() {
  if (WitchInsta) world().instantiate(*WitchInsta.target, transform().position(), transform().rotation());
}

}  // namespace zq::Strikeframe
