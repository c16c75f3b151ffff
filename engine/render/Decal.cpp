/*
 * Places marks through the world and recycles them by age: enabling stamps the game time, and each
 * update compares the clock with that stamp.
 */
#include "engine/render/Decal.h"

#include "engine/core/Rotations.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

glm::quat Decal::facing(const glm::vec3& normal) { return rotationBetween(glm::vec3(0.0f, 0.0f, 1.0f), normal); }

SceneObject* Decal::place(World& world, const SceneTemplate& decal, const glm::vec3& point, const glm::vec3& normal,
                          SceneObject* surface) {
  return world.instantiate(decal, point, facing(normal), surface);
}

// A copy that is enabled again starts a full lifetime.
void Decal::onEnable() { placedAt_ = world().time().time(); }

void Decal::update() {
  // With lifetime 5 and a stamp of 12, the first update at 17 or later recycles the object.
  if (lifetime > 0.0f && world().time().time() - placedAt_ >= lifetime) world().recycle(object());
}

void Decal::describe(Describer<Decal>& d) {
  d.field("size", &Decal::size)
      .field("material", &Decal::material)
      .field("color", &Decal::color)
      .field("lifetime", &Decal::lifetime);
}

}  // namespace zq
