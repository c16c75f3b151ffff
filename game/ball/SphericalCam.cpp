/*
 * Orbits its object around a target, on a sphere given by two angles in degrees and a distance.
 * The update step changes only those three numbers from drag and scroll; the late step then eases
 * the transform toward goal() and turns it to the target. Easing works on offsets from the target,
 * so the object swings round it instead of cutting across, and follows the target's own movement
 * at once.
 */
#include "game/ball/SphericalCam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace zq {

namespace {

/// Spherical interpolation of two offsets: the direction turns at an even rate, the length
/// changes linearly. Near-parallel or empty offsets fall back to a straight line.
glm::vec3 slerpOffset(const glm::vec3& from, const glm::vec3& to, float t) {
  const float lf = glm::length(from);
  const float lt = glm::length(to);
  if (lf < 1e-6f || lt < 1e-6f) return from + (to - from) * t;
  const glm::vec3 a = from / lf;
  const glm::vec3 b = to / lt;
  // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents that.
  const float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  const float sinAngle = std::sin(angle);
  // Guards the division by sinAngle; it also catches opposite offsets, whose angle is near 180
  // degrees.
  if (sinAngle < 1e-4f) return from + (to - from) * t;
  const glm::vec3 dir = (std::sin((1.0f - t) * angle) * a + std::sin(t * angle) * b) / sinAngle;
  return dir * (lf + (lt - lf) * t);
}

}  // namespace

glm::vec3 SphericalCam::goal() const {
  const SceneObject* target = Target.get();
  const glm::vec3 centre = target ? target->transform().position() : glm::vec3(0.0f);
  const float h = AngleH * kDegToRad;
  const float v = AngleV * kDegToRad;
  // AngleV is measured from straight up: 0 is directly above the target, 90 is level with it. With
  // AngleH 0, AngleV 90 and CurrentDist 5 the offset is (5, 0, 0).
  return centre + CurrentDist * glm::vec3(std::cos(h) * std::sin(v), std::cos(v), std::sin(h) * std::sin(v));
}

void SphericalCam::update() {
  const InputState* input = world().service<InputState>();
  if (!input) return;
  // The mouse where there is one, else the first finger.
  glm::vec2 drag = input->mouseDelta();
  if (!input->mousePresent() && input->touchCount() > 0) drag = input->touch(0).delta;
  AngleH += drag.x;
  AngleV -= drag.y;
  CurrentDist += input->scrollDelta().y;
}

void SphericalCam::lateUpdate() {
  const SceneObject* target = Target.get();
  if (!target) return;
  const glm::vec3 centre = target->transform().position();
  // Fraction of the way covered this frame: speed 5 at 0.02 s gives 0.1. The upper limit stops a
  // long frame from overshooting the goal.
  const float t = std::clamp(TranslateSpeed * world().time().deltaTime(), 0.0f, 1.0f);
  transform().setPosition(centre + slerpOffset(transform().position() - centre, goal() - centre, t));
  transform().lookAt(centre);
}

void SphericalCam::describe(Describer<SphericalCam>& d) {
  d.field("MinDist", &SphericalCam::MinDist)
      .field("CurrentDist", &SphericalCam::CurrentDist)
      .field("MaxDist", &SphericalCam::MaxDist)
      .field("TranslateSpeed", &SphericalCam::TranslateSpeed)
      .field("AngleH", &SphericalCam::AngleH)
      .field("AngleV", &SphericalCam::AngleV)
      .field("Target", &SphericalCam::Target)
      .required();
}

}  // namespace zq
