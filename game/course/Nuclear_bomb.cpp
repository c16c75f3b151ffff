/*
 * Resolves its two curves when created, then each frame adds the frame time to a size and an age
 * and derives the light from the age. Both sums restart from 0 in start, and the age also decides
 * when the blast ends.
 */
#include "game/course/Nuclear_bomb.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace zq {

void Nuclear_bomb::awake() {
  AnimationLibrary& library = AnimationLibrary::of(world());
  for (CurveAsset* curve : {&LightRadius_curve, &LightPower_curve}) {
    std::string error;
    if (!library.resolve(*curve, error)) Log::warning("Nuclear_bomb on '{}': {}; the curve reads 0", object().path(), error);
  }
}

void Nuclear_bomb::start() {
  size = 0.0f;
  CurrentDuration = 0.0f;
}

void Nuclear_bomb::update() {
  const float t = world().time().deltaTime();
  // The size is a running sum, so a change of `sizeSpeed` affects only later growth; at a steady 3
  // the scale is 30 after 10 s.
  size += t * sizeSpeed;
  if (SceneObject* wave = ShockWaveTransform.get()) wave->transform().setLocalScale(glm::vec3(size));
  CurrentDuration += t;
  // A duration of 0 or less would divide by zero: the curves are then at their end at once.
  FinalCurveVaue = NukeDuration > 0.0f ? std::clamp(CurrentDuration / NukeDuration, 0.0f, 1.0f) : 1.0f;
  if (Light* light = BlastLight.get()) {
    // The curve value is not clamped here, so a curve that rises above 1 drives the intensity past
    // `LightPower`.
    light->intensity = LightPower * LightPower_curve.curve.evaluate(FinalCurveVaue);
    // The range curve works inverted: with `LightRadius` 2048, a curve value of 0.25 gives a range
    // of 1536, and 1 or more gives 0.
    light->range = LightRadius * (1.0f - std::clamp(LightRadius_curve.curve.evaluate(FinalCurveVaue), 0.0f, 1.0f));
  }
  // With a `NukeDuration` of 10 the curves stay at their end for the remaining 30 s before this
  // removes the blast.
  if (CurrentDuration > kLifetime && !object().destroyRequested()) world().destroy(object());
}

void Nuclear_bomb::describe(Describer<Nuclear_bomb>& d) {
  d.field("NukeDuration", &Nuclear_bomb::NukeDuration)
      .field("LightRadius", &Nuclear_bomb::LightRadius)
      .field("LightRadius_curve", &Nuclear_bomb::LightRadius_curve)
      .field("LightPower_curve", &Nuclear_bomb::LightPower_curve)
      .field("LightPower", &Nuclear_bomb::LightPower)
      .field("sizeSpeed", &Nuclear_bomb::sizeSpeed)
      .field("ShockWaveTransform", &Nuclear_bomb::ShockWaveTransform)
      .field("BlastLight", &Nuclear_bomb::BlastLight)
      .field("CurrentDuration", &Nuclear_bomb::CurrentDuration)
      .field("size", &Nuclear_bomb::size)
      .field("FinalCurveVaue", &Nuclear_bomb::FinalCurveVaue);
}

}  // namespace zq
