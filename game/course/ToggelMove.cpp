/*
 * Looks the animator up once and then plays states on it by name; without an animator both moves
 * do nothing.
 */
#include "game/course/ToggelMove.h"

#include "engine/core/SceneObject.h"

namespace zq {

void ToggelMove::start() { anim = object().getComponent<Animator>(); }

void ToggelMove::MoveRight() {
  if (Animator* a = anim.get()) a->play("toggelmoveRight");
}

void ToggelMove::MoveLeft() {
  if (Animator* a = anim.get()) a->play("toggelmoveLeft");
}

}  // namespace zq
