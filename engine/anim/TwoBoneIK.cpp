#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rotations.h"
#include "engine/core/SceneObject.h"

namespace zq {
namespace {

constexpr float kMinLength = 1e-4f;
// A leg never locks quite straight: a fully stretched knee has no bend plane to keep.
constexpr float kReachShare = 0.9999f;

// Turns `t` by `q` in world space, by `weight` of the way.
void turn(Transform& t, const glm::quat& q, float weight) {
  const glm::quat now = t.rotation();
  const glm::quat solved = q * now;
  t.setRotation(weight >= 1.0f ? solved : glm::slerp(now, solved, weight));
}

// A unit direction square to `axis`, as close to `preferred` as can be; any square one when
// `preferred` lies along the axis.
glm::vec3 squareTo(const glm::vec3& axis, const glm::vec3& preferred) {
  glm::vec3 v = preferred - glm::dot(preferred, axis) * axis;
  if (glm::dot(v, v) < 1e-8f) {
    v = glm::cross(axis, std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
  }
  return glm::normalize(v);
}

}  // namespace

TwoBoneChain TwoBoneChain::find(SceneObject& root, std::string_view upper, std::string_view middle, std::string_view end) {
  const auto at = [&root](std::string_view path) -> SceneObject* { return path.empty() ? &root : root.findChild(path); };
  return TwoBoneChain{at(upper), at(middle), at(end)};
}

bool TwoBoneChain::valid() const { return upper && middle && end; }

bool TwoBoneChain::solve(const glm::vec3& target, const glm::vec3& pole, float weight) const {
  if (!valid() || !(weight > 0.0f)) return false;
  weight = std::min(weight, 1.0f);
  Transform& a = upper->transform();
  Transform& b = middle->transform();
  const glm::vec3 hip = a.position();
  const glm::vec3 knee = b.position();
  const glm::vec3 foot = end->transform().position();
  const float thigh = glm::length(knee - hip);
  const float shin = glm::length(foot - knee);
  if (thigh < kMinLength || shin < kMinLength) return false;

  // Where the foot goes: on the target, or short of it when the leg cannot reach.
  glm::vec3 toTarget = target - hip;
  float distance = glm::length(toTarget);
  const glm::vec3 dir = distance > kMinLength ? toTarget / distance : glm::normalize(foot - hip + glm::vec3(0, 0, 1e-6f));
  distance = std::clamp(distance, std::abs(thigh - shin) + kMinLength, (thigh + shin) * kReachShare);

  // The knee, by the law of cosines, in the plane of the leg and the pole.
  const glm::vec3 bend = squareTo(dir, pole - hip);
  const float along = (thigh * thigh - shin * shin + distance * distance) / (2.0f * distance);
  const float out = std::sqrt(std::max(0.0f, thigh * thigh - along * along));
  const glm::vec3 kneeGoal = hip + dir * along + bend * out;
  const glm::vec3 footGoal = hip + dir * distance;

  turn(a, rotationBetween(knee - hip, kneeGoal - hip), weight);
  const glm::vec3 kneeNow = b.position();
  turn(b, rotationBetween(end->transform().position() - kneeNow, footGoal - kneeNow), weight);
  return true;
}

}  // namespace zq
