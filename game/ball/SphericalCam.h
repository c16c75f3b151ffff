// An orbit camera around a target: pointer drags turn it, the scroll wheel changes its
// distance, and in the late phase it glides along the sphere toward its goal point and looks
// at the target.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class SphericalCam : public Component {
 public:
  /// Distance bounds (units); kept for scene data, not applied.
  float MinDist = 0.0f;
  float MaxDist = 0.0f;
  /// Distance from the target (units).
  float CurrentDist = 10.0f;
  /// Fraction of the way to the goal covered per second of game time.
  float TranslateSpeed = 1.0f;
  /// Angle around the vertical axis, from +X toward +Z (degrees).
  float AngleH = 0.0f;
  /// Angle down from straight above the target (degrees).
  float AngleV = 90.0f;
  /// The object orbited.
  Ref<SceneObject> Target;

  /// Conversion of the angles to radians.
  static constexpr float kDegToRad = 0.017453292f;

  /// The point on the sphere the angles and distance describe.
  glm::vec3 goal() const;

  /// Applies this frame's pointer drag and scroll to the angles and distance.
  void update() override;
  /// Moves toward the goal along the sphere and looks at the target.
  void lateUpdate() override;

  static void describe(Describer<SphericalCam>& d);
};

}  // namespace zq
