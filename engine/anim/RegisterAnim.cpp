/*
 * Enters both animation players in the global component registry under their type names.
 */
#include "engine/anim/RegisterAnim.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"

namespace zq {

void registerAnimComponents() {
  auto& r = ComponentRegistry::global();
  r.add<Animator>("Animator");
  r.add<ClipPlayer>("ClipPlayer");
}

}  // namespace zq
