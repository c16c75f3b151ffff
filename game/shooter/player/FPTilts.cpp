#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shooter/input/UInput.h"
#include "game/shooter/player/Approach.h"
#include "game/shooter/player/NGMouseLook.h"
#include "game/shooter/player/PlayerModules.h"

namespace zq::Strikeframe {
namespace {

// Closer than this (degrees) the roll takes its target.
constexpr float kRollSnap = 1e-3f;
// (m) Closer to its rest than this, a camera sliding back from a lean is put there.
constexpr float kSlideSnap = 1e-4f;

/// Turns `a` towards `b` by the fraction t of the angle between them, and its length likewise.
glm::vec3 slerpVector(const glm::vec3& a, const glm::vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const glm::vec3 ua = a / la;
  const glm::vec3 ub = b / lb;
  const float angle = std::acos(std::clamp(glm::dot(ua, ub), -1.0f, 1.0f));
  glm::vec3 dir;
  if (angle < 1e-5f) {
    dir = ub;
  } else {
    const float s = std::sin(angle);
    dir = ua * (std::sin((1.0f - t) * angle) / s) + ub * (std::sin(t * angle) / s);
  }
  return dir * (la + (lb - la) * t);
}

/// `rotation` with its roll about its own view taken out (as it is when looking straight up
/// or down, where roll and turn are one).
glm::quat unrolled(const glm::quat& rotation) {
  glm::quat level;
  return lookRotation(rotation * glm::vec3(0.0f, 0.0f, 1.0f), level) ? level : rotation;
}

}  // namespace

void FPTilts::Init(NGMouseLook& look, SceneObject* cameraObject, const glm::vec3& cameraRest) {
  mouseLook = &look;
  camera = cameraObject;
  originalCameraPosition = cameraRest;
  targetRotation = glm::vec3(0.0f);
  roll = 0.0f;
}

void FPTilts::UpdateTilts() {
  SceneObject* cam = camera.get();
  if (!cam) return;
  const float dt = cam->world()->time().deltaTime();
  // The look's target rotation parts, taken as angles: the lean's resting target.
  const glm::quat look = mouseLook ? mouseLook->m_CameraTargetRot : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 rest(look.x, look.y, 0.0f);
  const bool right = UInput::GetButton("TiltRight");
  const bool left = UInput::GetButton("TiltLeft");
  if (right) {
    targetRotation.z = moveTowards(targetRotation.z, -angle, maxDelta * dt);
  } else if (UInput::GetButtonUp("TiltRight")) {
    targetRotation = rest;
  }
  if (left) {
    targetRotation.z = moveTowards(targetRotation.z, angle, maxDelta * dt);
  } else if (UInput::GetButtonUp("TiltLeft")) {
    targetRotation = rest;
  }

  // Roll the camera about its own view, after the look has turned it.
  Transform& t = cam->transform();
  const float follow = std::min(1.0f, smooth * dt);
  const bool wasRolled = roll != 0.0f;
  roll += (targetRotation.z - roll) * follow;
  if (std::abs(targetRotation.z - roll) < kRollSnap) roll = targetRotation.z;
  if (wasRolled || roll != 0.0f) {
    t.setLocalRotation(unrolled(t.localRotation()) * glm::angleAxis(glm::radians(roll), glm::vec3(0.0f, 0.0f, 1.0f)));
  }

  // The camera's position is the lean's only while leaning and while sliding back after it;
  // otherwise it is left to the head bob and the landing dip, which move it too.
  if (right || left) {
    glm::vec3 p = t.localPosition();
    p.x += ((right ? outputRange : -outputRange) - p.x) * follow;
    t.setLocalPosition(p);
    easingBack = true;
  } else if (easingBack) {
    glm::vec3 p = slerpVector(t.localPosition(), originalCameraPosition, smooth * dt);
    if (glm::distance(p, originalCameraPosition) < kSlideSnap) {
      p = originalCameraPosition;
      easingBack = false;
    }
    t.setLocalPosition(p);
  }
}

}  // namespace zq::Strikeframe
