/*
 * Looks up the animator once at start and polls the key each frame; without an animator or input
 * service, update does nothing.
 */
#include "game/shooter/selection/CharacterAnimations.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace zq::Strikeframe {

void CharacterAnimations::start() {
  animator_ = object().getComponentInChildren<Animator>();
  if (Animator* a = animator_.get()) a->setBool("IsDraw", false);
}

void CharacterAnimations::update() {
  const InputState* input = world().service<InputState>();
  Animator* a = animator_.get();
  if (!a || !input || !input->keyDown(Key::RightControl)) return;
  a->setTrigger("DrawTrigger");
  // Stays true until start runs again.
  a->setBool("IsDraw", true);
}

}  // namespace zq::Strikeframe
