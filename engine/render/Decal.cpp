#include "engine/render/Decal.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

glm::quat Decal::facing(const glm::vec3& normal) {
  const float length = glm::length(normal);
  if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 n = normal / length;
  const float d = n.z;  // dot((0, 0, 1), n)
  if (d < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
  // Half-way quaternion: (1 + cos, sin x axis), normalised.
  const glm::vec3 axis = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), n);
  return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

SceneObject* Decal::place(World& world, const SceneTemplate& decal, const glm::vec3& point, const glm::vec3& normal,
                          SceneObject* surface) {
  return world.instantiate(decal, point, facing(normal), surface);
}

void Decal::onEnable() { placedAt_ = world().time().time(); }

void Decal::update() {
  if (lifetime > 0.0f && world().time().time() - placedAt_ >= lifetime) world().recycle(object());
}

void Decal::describe(Describer<Decal>& d) {
  d.field("size", &Decal::size)
      .field("material", &Decal::material)
      .field("color", &Decal::color)
      .field("lifetime", &Decal::lifetime);
}

}  // namespace zq
