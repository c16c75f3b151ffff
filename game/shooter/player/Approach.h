// Small steps towards a target that the player's modules share: a value or a point moved by at
// most a step (never past it), and the rotation that looks along a direction.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace zq::Strikeframe {

inline float moveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

inline glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 d = to - from;
  const float len = glm::length(d);
  return len <= maxStep || len < 1e-6f ? to : from + d / len * maxStep;
}

/// The rotation that looks along `forward` (unit) with the world's up kept up; looking straight
/// up or down, where any turn about the view will do, false.
inline bool lookRotation(const glm::vec3& forward, glm::quat& out) {
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
  if (glm::length(right) < 1e-6f) return false;
  right = glm::normalize(right);
  out = glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
  return true;
}

}  // namespace zq::Strikeframe
