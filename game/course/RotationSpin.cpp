/*
 * Turns six independent flags into up to six small rotations per frame, all sharing one step.
 */
#include "game/course/RotationSpin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

void RotationSpin::update() {
  // Scaling by the frame time keeps the rate independent of frame rate: speed 90 over a 0.02 s
  // frame gives 1.8 degrees.
  const float step = speed * world().time().deltaTime();
  Transform& t = transform();
  // Turns about different axes do not commute, so reordering these lines changes the orientation
  // when several flags are set.
  if (ForwardX) t.rotate({step, 0, 0});
  if (ForwardY) t.rotate({0, step, 0});
  if (ForwardZ) t.rotate({0, 0, step});
  if (ReverseX) t.rotate({-step, 0, 0});
  if (ReverseY) t.rotate({0, -step, 0});
  if (ReverseZ) t.rotate({0, 0, -step});
}

void RotationSpin::describe(Describer<RotationSpin>& d) {
  d.field("speed", &RotationSpin::speed)
      .field("ForwardX", &RotationSpin::ForwardX)
      .field("ForwardY", &RotationSpin::ForwardY)
      .field("ForwardZ", &RotationSpin::ForwardZ)
      .field("ReverseX", &RotationSpin::ReverseX)
      .field("ReverseY", &RotationSpin::ReverseY)
      .field("ReverseZ", &RotationSpin::ReverseZ);
}

}  // namespace zq
