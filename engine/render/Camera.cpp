/*
 * Finds the camera to draw from by scanning the world's active objects, and builds the view and
 * projection matrices that the viewport mapping chains.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"

namespace zq {

Camera* Camera::rendering(const World& world) {
  Camera* best = nullptr;
  world.forEachObject([&best](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components()) {
      auto* camera = dynamic_cast<Camera*>(c.get());
      if (camera && camera->enabled() && (!best || camera->depth > best->depth)) best = camera;
    }
  });
  return best;
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // Undoes the position first, then the rotation. The conjugate is the inverse only for a unit
  // quaternion.
  return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& point, float aspect) const {
  const glm::vec4 view = viewMatrix() * glm::vec4(point, 1.0f);
  const glm::vec4 clip = projectionMatrix(aspect) * view;
  // w is 0 for a point level with the camera, which would divide by zero.
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  // Maps -1..1 to 0..1, so the centre becomes 0.5.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

}  // namespace zq
