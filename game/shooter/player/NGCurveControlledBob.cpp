/*
 * Works out the camera position from two phases that run along one shared curve, one sideways and
 * one up and down. Setup must come first: it stores the rest position, resolves the curve and
 * takes its end time as the cycle length. Until curve and interval have both passed its checks,
 * DoHeadBob returns the stored rest position. The phases carry over between calls, and Setup does
 * not reset them.
 */
#include "game/shooter/player/NGCurveControlledBob.h"

#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq::Strikeframe {

CurveAsset NGCurveControlledBob::defaultCurve() {
  // Tangents of a sine through the keys, so the camera sways without stopping at the middle keys.
  constexpr float pi = std::numbers::pi_v<float>;
  // One slope serves both sides of a key. For sin(pi * t) it is pi at 0 and 2, -pi at 1, and 0 at
  // the peaks.
  const auto key = [](float t, float v, float slope) {
    return Keyframe{t, v, slope, slope, KeyInterpolation::Smooth};
  };
  return CurveAsset{{}, KeyframeCurve({key(0.0f, 0.0f, pi), key(0.5f, 1.0f, 0.0f), key(1.0f, 0.0f, -pi),
                                       key(1.5f, -1.0f, 0.0f), key(2.0f, 0.0f, pi)})};
}

void NGCurveControlledBob::Setup(World& world, const Transform& camera, float bobBaseInterval) {
  m_BobBaseInterval = bobBaseInterval;
  m_OriginalCameraPosition = camera.localPosition();
  // Switched off before the checks, so a repeated Setup that fails also stops a bob that was
  // running.
  enabled_ = false;
  std::string error;
  if (!AnimationLibrary::of(world).resolve(Bobcurve, error) || Bobcurve.curve.empty()) {
    Log::error("Head bob on '{}': no bob curve{}; the bob is off", camera.object().path(),
               error.empty() ? "" : " (" + error + ")");
    return;
  }
  m_Time = Bobcurve.curve.endTime();
  if (bobBaseInterval <= 0.0f) {
    Log::error("Head bob on '{}': the step interval {} is not above 0; the bob is off", camera.object().path(),
               bobBaseInterval);
    return;
  }
  enabled_ = true;
}

glm::vec3 NGCurveControlledBob::DoHeadBob(float speed, float dt) {
  if (!enabled_) return m_OriginalCameraPosition;
  const float x = m_OriginalCameraPosition.x + Bobcurve.curve.evaluate(m_CyclePositionX) * HorizontalBobRange;
  const float y = m_OriginalCameraPosition.y + Bobcurve.curve.evaluate(m_CyclePositionY) * VerticalBobRange;
  // The phase counts distance in base intervals: at 5 m/s, interval 5 and dt 0.02 it grows by
  // 0.02, so the default curve of length 2 repeats every 2 s.
  const float advance = dt * speed / m_BobBaseInterval;
  m_CyclePositionX += advance;
  m_CyclePositionY += advance * VerticaltoHorizontalRatio;
  // Subtracting keeps the overshoot, so 2.01 becomes 0.01 and the wave does not jump. One length
  // per call is enough while a frame advances by less than the curve's length.
  if (m_CyclePositionX > m_Time) m_CyclePositionX -= m_Time;
  if (m_CyclePositionY > m_Time) m_CyclePositionY -= m_Time;
  return {x, y, 0.0f};
}

void NGCurveControlledBob::describeRecord(RecordDescriber<NGCurveControlledBob>& d) {
  d.field("HorizontalBobRange", &NGCurveControlledBob::HorizontalBobRange)
      .field("VerticalBobRange", &NGCurveControlledBob::VerticalBobRange)
      .field("Bobcurve", &NGCurveControlledBob::Bobcurve)
      .field("VerticaltoHorizontalRatio", &NGCurveControlledBob::VerticaltoHorizontalRatio);
}

}  // namespace zq::Strikeframe
