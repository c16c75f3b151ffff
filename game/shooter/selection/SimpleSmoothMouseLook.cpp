/*
 * Turns held-pad input into a camera pitch and a body yaw. Control runs from onGui to look, which
 * eases the input into _smoothMouse, sums it into _mouseAbsolute and rebuilds the rotations from
 * the orientations saved by start. For that reason start has to run before the first look.
 */
#include "game/shooter/selection/SimpleSmoothMouseLook.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/TouchControls.h"

namespace zq::Strikeframe {

namespace {

glm::quat turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

// Covers 1/smoothing of the gap in a pass: 3 gives a third, while 0 or anything from 0 to 1 jumps
// straight to the target.
float easeToward(float from, float to, float smoothing) {
  const float t = smoothing != 0.0f ? std::clamp(1.0f / smoothing, 0.0f, 1.0f) : 1.0f;
  return from + (to - from) * t;
}

}  // namespace

void SimpleSmoothMouseLook::start() {
  targetDirection = transform().localEulerAngles();
  if (SceneObject* body = characterBody.get()) targetCharacterDirection = body->transform().localEulerAngles();
}

void SimpleSmoothMouseLook::onGui() {
  ImmediateGui* gui = ImmediateGui::of(world());
  if (!gui || !gui->repeatButton(kMovePad, "move")) return;
  const TouchControls& controls = TouchControls::of(world());
  look({controls.rawAxis("Mouse X"), controls.rawAxis("Mouse Y")});
}

void SimpleSmoothMouseLook::look(const glm::vec2& rawMouse) {
  const glm::quat targetOrientation = quatFromEuler(targetDirection);
  const glm::quat targetCharacterOrientation = quatFromEuler(targetCharacterDirection);
  // Smoothing scales the input up because easing divides it again. With the defaults a raw 1
  // becomes 1 * 2 * 3 = 6, and the first pass from rest moves by 6 / 3 = 2.
  const glm::vec2 delta = rawMouse * sensitivity * smoothing;
  _smoothMouse.x = easeToward(_smoothMouse.x, delta.x, smoothing.x);
  _smoothMouse.y = easeToward(_smoothMouse.y, delta.y, smoothing.y);
  _mouseAbsolute += _smoothMouse;
  // clampInDegrees only switches the clamp on; the range comes from the minimum and maximum. By
  // default x is 360, so yaw runs free.
  if (clampInDegrees.x < 360.0f) _mouseAbsolute.x = std::clamp(_mouseAbsolute.x, minimumX, maximumX);
  Transform& self = transform();
  self.setLocalRotation(turn(-_mouseAbsolute.y, targetOrientation * glm::vec3(1, 0, 0)) * targetOrientation);
  // The pitch clamp takes effect from the next pass, as the rotation above already used it.
  if (clampInDegrees.y < 360.0f) _mouseAbsolute.y = std::clamp(_mouseAbsolute.y, minimumY, maximumY);
  if (SceneObject* body = characterBody.get()) {
    Transform& b = body->transform();
    b.setLocalRotation(turn(_mouseAbsolute.x, b.up()) * targetCharacterOrientation);
  } else {
    // Multiplies onto the rotation set above in this same pass, which holds pitch alone, so the
    // absolute yaw is applied once and does not build up.
    self.setLocalRotation(self.localRotation() * turn(_mouseAbsolute.x, self.inverseTransformDirection({0, 1, 0})));
  }
}

void SimpleSmoothMouseLook::describe(Describer<SimpleSmoothMouseLook>& d) {
  d.field("clampInDegrees", &SimpleSmoothMouseLook::clampInDegrees)
      .field("sensitivity", &SimpleSmoothMouseLook::sensitivity)
      .field("smoothing", &SimpleSmoothMouseLook::smoothing)
      .field("minimumX", &SimpleSmoothMouseLook::minimumX)
      .field("maximumX", &SimpleSmoothMouseLook::maximumX)
      .field("minimumY", &SimpleSmoothMouseLook::minimumY)
      .field("maximumY", &SimpleSmoothMouseLook::maximumY)
      .field("characterBody", &SimpleSmoothMouseLook::characterBody);
}

}  // namespace zq::Strikeframe
