// Mouse look of the first-person player: "Mouse X" turns the character about its up axis,
// "Mouse Y" pitches the camera, each clamped to its range, optionally smoothed; and the
// pointer lock (a click locks the cursor, Escape lets it go) where a pointer exists.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/RecordCodec.h"

namespace zq {
class Transform;
class TouchControls;
}  // namespace zq

namespace zq::Strikeframe {

struct NGMouseLook {
  float XSensitivity = 2.0f;  // degrees per unit of "Mouse X"
  float YSensitivity = 2.0f;
  bool clampVerticalRotation = true;
  bool clampHorizontalRotation = true;
  float MinimumX = -90.0f;  // camera pitch range (degrees)
  float MaximumX = 90.0f;
  float MinimumY = -90.0f;  // character yaw range (degrees)
  float MaximumY = 90.0f;
  bool smooth = false;
  float smoothTime = 5.0f;  // fraction per second of the way to the target
  bool lockCursor = true;

  glm::quat m_CharacterTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat m_CameraTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
  bool m_cursorIsLocked = true;

  void Init(const Transform& character, const Transform& camera);
  void LookRotation(Transform& character, Transform& camera, float dt, TouchControls& controls);
  void SetCursorLock(bool value, TouchControls& controls);
  void UpdateCursorLock(TouchControls& controls);

  /// Clamps the angle a quaternion holds about one axis (component 0 x, 1 y), as the look does.
  static glm::quat ClampRotationAroundAxis(glm::quat q, int axis, float minimum, float maximum);

  static void describeRecord(RecordDescriber<NGMouseLook>& d);
};

}  // namespace zq::Strikeframe
