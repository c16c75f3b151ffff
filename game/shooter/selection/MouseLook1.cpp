/*
 * Keeps the two starting rotations of a look and limits a rotation about one axis at a time. Of
 * the code here only Init writes the targets; both clamps are const and hand back a new
 * quaternion, so the caller stores the result.
 */
#include "game/shooter/selection/MouseLook1.h"

#include "engine/core/Transform.h"
#include "game/shooter/player/NGMouseLook.h"

namespace zq::Strikeframe {

void MouseLook1::Init(const Transform& character, const Transform& camera) {
  m_CharacterTargetRot = character.localRotation();
  m_CameraTargetRot = camera.localRotation();
}

// Does not consult clampVerticalRotation, so a caller that honours the flag tests it first.
glm::quat MouseLook1::ClampRotationAroundXAxis(const glm::quat& q) const {
  return NGMouseLook::ClampRotationAroundAxis(q, 0, MinimumX, MaximumX);
}

glm::quat MouseLook1::ClampRotationAroundYAxis(const glm::quat& q) const {
  return NGMouseLook::ClampRotationAroundAxis(q, 1, MinimumY, MaximumY);
}

void MouseLook1::describe(Describer<MouseLook1>& d) {
  d.field("XSensitivity", &MouseLook1::XSensitivity)
      .field("YSensitivity", &MouseLook1::YSensitivity)
      .field("clampVerticalRotation", &MouseLook1::clampVerticalRotation)
      .field("MinimumX", &MouseLook1::MinimumX)
      .field("MaximumX", &MouseLook1::MaximumX)
      .field("MinimumY", &MouseLook1::MinimumY)
      .field("MaximumY", &MouseLook1::MaximumY)
      .field("smooth", &MouseLook1::smooth)
      .field("smoothTime", &MouseLook1::smoothTime);
}

}  // namespace zq::Strikeframe
