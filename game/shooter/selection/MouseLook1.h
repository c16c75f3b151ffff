// Look settings of a shooter camera: sensitivities, the clamp ranges and smoothing, with the
// targets Init takes from the character and the camera, and the two clamps of a rotation's
// angle about its x axis (the pitch, MinimumX..MaximumX) and its y axis (MinimumY..MaximumY).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq::Strikeframe {

class MouseLook1 : public Component {
 public:
  float XSensitivity = 2.0f;
  float YSensitivity = 2.0f;
  bool clampVerticalRotation = true;
  float MinimumX = -90.0f;
  float MaximumX = 90.0f;
  float MinimumY = -150.0f;
  float MaximumY = 50.0f;
  bool smooth = false;
  float smoothTime = 5.0f;

  glm::quat m_CharacterTargetRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat m_CameraTargetRot{1.0f, 0.0f, 0.0f, 0.0f};

  /// Takes both local rotations as the look's targets.
  void Init(const Transform& character, const Transform& camera);
  glm::quat ClampRotationAroundXAxis(const glm::quat& q) const;
  glm::quat ClampRotationAroundYAxis(const glm::quat& q) const;

  static void describe(Describer<MouseLook1>& d);
};

}  // namespace zq::Strikeframe
