// The field-of-view kick: the camera's field of view widens by FOVIncrease along the increase
// curve when the player starts running and narrows back when they stop, each a timed routine
// run to the end of the frame. Set up without a camera or a curve it says so once and stays
// off.
#pragma once

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/RecordCodec.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"

namespace zq {
class World;
}

namespace zq::Strikeframe {

struct NGFOVKick {
  float FOVIncrease = 3.0f;     // degrees added at full kick
  float TimeToIncrease = 1.0f;  // (s)
  float TimeToDecrease = 1.0f;  // (s)
  CurveAsset IncreaseCurve;     // over 0..1

  Ref<Camera> camera;
  float originalFov = 0.0f;

  /// False, with the reason logged, when there is no camera or no curve: the kick stays off.
  bool Setup(World& world, Camera* cam);
  bool enabled() const { return enabled_; }
  Routine FOVKickUp();
  Routine FOVKickDown();

  static void describeRecord(RecordDescriber<NGFOVKick>& d);

 private:
  float kickTime() const;
  bool enabled_ = false;
};

}  // namespace zq::Strikeframe
