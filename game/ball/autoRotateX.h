// The pitch pivot of the level camera, under the yaw pivot. It tilts one degree per frame
// toward the pitch that the course's tilt zones ask for through "PointToAngle" and rests
// within one degree of it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class autoRotateX : public Component {
 public:
  /// The pitch asked for (degrees), read from "PointToAngle" every frame.
  float lookAtAngle = 0.0f;
  /// The pitch applied to the pivot (degrees).
  float lookAtAngleX = 0.0f;
  /// `lookAtAngle` - 1 and + 1 (degrees): the band the pitch rests in.
  float leftLimit = 0.0f;
  float rightLimit = 0.0f;

  /// Degrees the pitch moves per frame.
  static constexpr float kPitchStep = 1.0f;

  /// Asks for a pitch of 1 degree until a tilt zone says otherwise.
  void start() override;
  void update() override;

  static void describe(Describer<autoRotateX>& d);
};

}  // namespace zq
