/*
 * Pushes the direct children and schedules their removal in one pass at start.
 */
#include "game/course/ExplodeSkull.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"

namespace zq {

void ExplodeSkull::start() {
  const glm::vec3 centre = transform().position();
  // The children are copied out first, so the loop that pushes and destroys them does not walk the
  // transform's own list.
  std::vector<SceneObject*> pieces;
  for (Transform* child : transform().children()) pieces.push_back(&child->object());
  for (SceneObject* piece : pieces) {
    if (RigidBody* body = piece->getComponent<RigidBody>()) {
      body->addExplosionForce(world().random().range(MinForce, MaxForce), centre, Radius, 0.0f, ForceMode::Force);
    }
    world().destroy(*piece, DestroyDelay);
  }
}

}  // namespace zq
