// Rotations between directions, shared by placement (decals) and joint solving (IK).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zq {

/// The shortest rotation that turns direction `from` onto direction `to` (neither need be unit
/// length). Identity when either is zero; a half turn about an axis square to `from` when the
/// two are opposite.
inline glm::quat rotationBetween(const glm::vec3& from, const glm::vec3& to) {
  const float lf = glm::length(from);
  const float lt = glm::length(to);
  if (!(lf > 0.0f) || !(lt > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 a = from / lf;
  const glm::vec3 b = to / lt;
  const float d = glm::dot(a, b);
  if (d < -0.9999f) {
    glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  // The half-way quaternion (1 + cos, sin x axis), normalised.
  const glm::vec3 axis = glm::cross(a, b);
  return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

}  // namespace zq
