// The six planes of a view volume, for skipping objects no view can see.
#pragma once

#include <glm/glm.hpp>

#include <array>

namespace zq {

class Frustum {
 public:
  /// The volume that `viewProjection` maps into OpenGL's clip cube.
  explicit Frustum(const glm::mat4& viewProjection);
  /// False only when the sphere lies wholly outside.
  bool intersectsSphere(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace zq
