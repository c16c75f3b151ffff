/*
 * Accumulates mouse movement in two target rotations and lays them on the character and camera, at
 * once or eased. Init has to seed the targets from the current pose, or the first LookRotation
 * would start from identity. The targets, not the transforms, are the record, so a turn made
 * elsewhere is overridden unless Init runs again. Each LookRotation ends by updating the cursor
 * lock.
 */
#include "game/shooter/player/NGMouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/TouchControls.h"
#include "game/shooter/input/UInput.h"

namespace zq::Strikeframe {

void NGMouseLook::Init(const Transform& character, const Transform& camera) {
  m_CharacterTargetRot = character.localRotation();
  m_CameraTargetRot = camera.localRotation();
}

glm::quat NGMouseLook::ClampRotationAroundAxis(glm::quat q, int axis, float minimum, float maximum) {
  // For a turn about a single axis, dividing by w leaves the tangent of half the angle: 60 degrees
  // about x is (0.5, 0, 0) with w 0.866, so x becomes 0.577 and reads back as 60. A maximum of 45
  // then stores tan(22.5) = 0.414.
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1.0f;
  float& component = axis == 0 ? q.x : q.y;
  const float angle = std::clamp(2.0f * glm::degrees(std::atan(component)), minimum, maximum);
  component = std::tan(0.5f * glm::radians(angle));
  return q;
}

void NGMouseLook::LookRotation(Transform& character, Transform& camera, float dt, TouchControls& controls) {
  const float yRot = UInput::GetAxis("Mouse X") * XSensitivity;
  const float xRot = UInput::GetAxis("Mouse Y") * YSensitivity;
  m_CharacterTargetRot = m_CharacterTargetRot * quatFromEuler({0.0f, yRot, 0.0f});
  m_CameraTargetRot = m_CameraTargetRot * quatFromEuler({-xRot, 0.0f, 0.0f});
  if (clampVerticalRotation) {
    // The clamp returns w = 1 and so a quaternion that is generally longer than 1; it is
    // normalized before slerp and the next multiplication use it.
    m_CameraTargetRot = glm::normalize(ClampRotationAroundAxis(m_CameraTargetRot, 0, MinimumX, MaximumX));
  }
  if (clampHorizontalRotation) {
    m_CharacterTargetRot = glm::normalize(ClampRotationAroundAxis(m_CharacterTargetRot, 1, MinimumY, MaximumY));
  }
  if (smooth) {
    // At smoothTime 5 and dt 0.02 each call covers a tenth of the remaining angle; the clamp keeps
    // a long frame from overshooting.
    const float t = std::clamp(smoothTime * dt, 0.0f, 1.0f);
    character.setLocalRotation(glm::slerp(character.localRotation(), m_CharacterTargetRot, t));
    camera.setLocalRotation(glm::slerp(camera.localRotation(), m_CameraTargetRot, t));
  } else {
    character.setLocalRotation(m_CharacterTargetRot);
    camera.setLocalRotation(m_CameraTargetRot);
  }
  UpdateCursorLock(controls);
}

void NGMouseLook::SetCursorLock(bool value, TouchControls& controls) {
  lockCursor = value;
  // Release happens here because UpdateCursorLock returns early once lockCursor is false; locking
  // waits for its next call.
  if (!lockCursor) {
    controls.setCursorLocked(false);
    controls.setCursorVisible(true);
  }
}

void NGMouseLook::UpdateCursorLock(TouchControls& controls) {
  if (!lockCursor) return;
  // Escape is tested first, so it wins over a click in the same frame. Without either, the last
  // state is applied again.
  if (controls.keyUp(Key::Escape)) {
    m_cursorIsLocked = false;
  } else if (controls.mouseButtonUp(0)) {
    m_cursorIsLocked = true;
  }
  controls.setCursorLocked(m_cursorIsLocked);
  controls.setCursorVisible(!m_cursorIsLocked);
}

void NGMouseLook::describeRecord(RecordDescriber<NGMouseLook>& d) {
  d.field("XSensitivity", &NGMouseLook::XSensitivity)
      .field("YSensitivity", &NGMouseLook::YSensitivity)
      .field("clampVerticalRotation", &NGMouseLook::clampVerticalRotation)
      .field("clampHorizontalRotation", &NGMouseLook::clampHorizontalRotation)
      .field("MinimumX", &NGMouseLook::MinimumX)
      .field("MaximumX", &NGMouseLook::MaximumX)
      .field("MinimumY", &NGMouseLook::MinimumY)
      .field("MaximumY", &NGMouseLook::MaximumY)
      .field("smooth", &NGMouseLook::smooth)
      .field("smoothTime", &NGMouseLook::smoothTime)
      .field("lockCursor", &NGMouseLook::lockCursor);
}

}  // namespace zq::Strikeframe
