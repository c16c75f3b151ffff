// The walking head bob: the camera's local position follows the bob curve sideways and up and
// down, a cycle per step interval at the walking speed, faster when running.
#pragma once

#include <glm/glm.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/RecordCodec.h"

namespace zq {
class Transform;
class World;
}  // namespace zq

namespace zq::Strikeframe {

struct NGCurveControlledBob {
  float HorizontalBobRange = 0.33f;  // (m)
  float VerticalBobRange = 0.33f;    // (m)
  CurveAsset Bobcurve = defaultCurve();
  float VerticaltoHorizontalRatio = 1.0f;

  float m_CyclePositionX = 0.0f;
  float m_CyclePositionY = 0.0f;
  float m_BobBaseInterval = 0.0f;
  glm::vec3 m_OriginalCameraPosition{0.0f};
  float m_Time = 0.0f;  // the curve's length

  /// A base interval at or below 0 is reported (once) and leaves the bob off.
  void Setup(World& world, const Transform& camera, float bobBaseInterval);
  bool enabled() const { return enabled_; }
  /// The camera's local position for this frame at `speed` (m / s), then one frame on.
  glm::vec3 DoHeadBob(float speed, float dt);

  /// A smooth wave through (0, 0), (0.5, 1), (1, 0), (1.5, -1), (2, 0).
  static CurveAsset defaultCurve();
  static void describeRecord(RecordDescriber<NGCurveControlledBob>& d);

 private:
  bool enabled_ = false;
};

}  // namespace zq::Strikeframe
