#include "game/course/PlayformMove.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"

namespace zq {

void PlayformMove::carry(const Collision& collision) {
  SceneObject* ball = collision.object();
  if (!ball || !ball->compareTag("Ball") || ball->parent() == &object()) return;
  ball->setParent(&object(), true);
}

void PlayformMove::onCollisionExit(const Collision& collision) {
  SceneObject* ball = collision.object();
  // Only this platform's rider: a ball that rolled straight onto another platform stays there.
  if (ball && ball->compareTag("Ball") && ball->parent() == &object()) ball->setParent(nullptr, true);
}

}  // namespace zq
