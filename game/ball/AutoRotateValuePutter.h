// A tilt zone on the course: in every physics step the ball spends inside its trigger volume,
// it asks the camera's pitch pivot for its angle through "PointToAngle". The value outlasts
// the visit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class AutoRotateValuePutter : public Component {
 public:
  /// The camera pitch this zone asks for (degrees, in [0, 359)).
  float angle = 0.0f;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;

  static void describe(Describer<AutoRotateValuePutter>& d);

 private:
  void askForAngle(const Collider& other);
};

}  // namespace zq
