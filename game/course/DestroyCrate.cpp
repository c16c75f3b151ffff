#include "game/course/DestroyCrate.h"

#include "engine/core/World.h"
#include "engine/physics/Collision.h"

namespace zq {

void DestroyCrate::onCollisionEnter(const Collision& collision) {
  // A crate already breaking waits for the end of the frame; a second hit must not break it twice.
  if (object().destroyRequested() || collision.relativeSpeed() <= kBreakingSpeed) return;
  const glm::vec3 position = transform().position();
  const glm::quat rotation = transform().rotation();
  world().destroy(object());
  if (destroiedCrate) world().instantiate(*destroiedCrate.target, position, rotation);
  if (giveHealth && health) world().instantiate(*health.target, position, rotation);
}

}  // namespace zq
