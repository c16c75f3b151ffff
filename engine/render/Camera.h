// A view into the scene. The renderer draws from the enabled camera with the highest depth.
// Axes follow the transform: the camera looks along its +Z, +Y up, +X right.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class World;

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical (degrees)
  float nearClip = 0.3f;      // (m)
  float farClip = 1000.0f;    // (m)
  int depth = 0;
  float aspect = 0.0f;        // width / height of the picture; 0 the drawn area's own
  glm::vec4 background{0.19f, 0.3f, 0.47f, 1.0f};

  /// The camera the renderer draws from: the enabled camera on an active object with the
  /// highest depth (the first found on a tie), or null.
  static Camera* rendering(const World& world);

  /// World space to camera space (+Z forward), from the object's position and rotation.
  glm::mat4 viewMatrix() const;
  /// Camera space to OpenGL clip space for a viewport of this width / height.
  glm::mat4 projectionMatrix(float aspect) const;
  /// A world point in viewport coordinates: x and y from 0 (left, bottom) to 1 (right, top),
  /// z the distance in front of the camera (m; negative behind it).
  glm::vec3 worldToViewportPoint(const glm::vec3& point, float aspect) const;

  static void describe(Describer<Camera>& d) {
    d.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("aspect", &Camera::aspect)
        .field("background", &Camera::background);
  }
};

}  // namespace zq
