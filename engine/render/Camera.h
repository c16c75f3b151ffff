// A view into the scene. The renderer draws from the enabled camera with the highest depth.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical (degrees)
  float nearClip = 0.3f;      // (m)
  float farClip = 1000.0f;    // (m)
  int depth = 0;
  glm::vec4 background{0.19f, 0.3f, 0.47f, 1.0f};

  static void describe(Describer<Camera>& d) {
    d.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("background", &Camera::background);
  }
};

}  // namespace zq
