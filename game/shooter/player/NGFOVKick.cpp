/*
 * Moves a camera's field of view along one curve, as routines that advance by frame time. Neither
 * direction stores its progress: each begins at the point kickTime estimates from the current
 * field of view, so an interrupted kick is picked up partway. Setup has to succeed first, or both
 * routines end at once.
 */
#include "game/shooter/player/NGFOVKick.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq::Strikeframe {

bool NGFOVKick::Setup(World& world, Camera* cam) {
  enabled_ = false;
  if (!cam) {
    Log::error("FOVKick camera is null, please supply the camera to the constructor");
    return false;
  }
  std::string error;
  if (!AnimationLibrary::of(world).resolve(IncreaseCurve, error) || IncreaseCurve.curve.empty()) {
    Log::error("FOVKick Increase curve is null, please define the curve for the field of view kicks{}",
               error.empty() ? "" : " (" + error + ")");
    return false;
  }
  camera = cam;
  // This becomes the rest value for both routines, so calling Setup during a kick would make the
  // widened view the resting one.
  originalFov = cam->fieldOfView;
  enabled_ = true;
  return true;
}

// Where along the kick the camera is now, read back from its field of view.
float NGFOVKick::kickTime() const {
  const Camera* cam = camera.get();
  // With a rest of 60 and FOVIncrease 3, a view of 61.5 gives 0.5; an increase of 0 gives 0
  // instead of a division by zero.
  return cam && FOVIncrease != 0.0f ? std::fabs((cam->fieldOfView - originalFov) / FOVIncrease) : 0.0f;
}

Routine NGFOVKick::FOVKickUp() {
  if (!enabled_) co_return;
  float t = kickTime();
  while (t < TimeToIncrease) {
    // Fetched again after every wait, as the camera may be gone by then.
    Camera* cam = camera.get();
    if (!cam) co_return;
    cam->fieldOfView = originalFov + IncreaseCurve.curve.evaluate(t / TimeToIncrease) * FOVIncrease;
    t += cam->world().time().deltaTime();
    co_await endOfFrame();
  }
}

Routine NGFOVKick::FOVKickDown() {
  if (!enabled_) co_return;
  float t = kickTime();
  while (t > 0.0f) {
    Camera* cam = camera.get();
    if (!cam) co_return;
    cam->fieldOfView = originalFov + IncreaseCurve.curve.evaluate(t / TimeToDecrease) * FOVIncrease;
    t -= cam->world().time().deltaTime();
    co_await endOfFrame();
  }
  // The loop steps past 0 rather than landing on it, so the rest value is written outright.
  if (Camera* cam = camera.get()) cam->fieldOfView = originalFov;
}

void NGFOVKick::describeRecord(RecordDescriber<NGFOVKick>& d) {
  d.field("FOVIncrease", &NGFOVKick::FOVIncrease)
      .field("TimeToIncrease", &NGFOVKick::TimeToIncrease)
      .field("TimeToDecrease", &NGFOVKick::TimeToDecrease)
      .field("IncreaseCurve", &NGFOVKick::IncreaseCurve);
}

}  // namespace zq::Strikeframe
