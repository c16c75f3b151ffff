#include "game/course/woodCollision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"

namespace zq {

void woodCollision::start() { aud = object().getComponent<AudioSource>(); }

void woodCollision::onCollisionEnter(const Collision& collision) {
  // A hit at exactly 2 units per second is still silent, which keeps resting and slow rolling
  // contacts quiet.
  if (collision.relativeSpeed() <= kKnockSpeed) return;
  if (AudioSource* s = aud.get()) s->play();
}

}  // namespace zq
