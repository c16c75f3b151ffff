/*
 * Advances up to three independent motions per frame, each behind its own flag. Floating and
 * scaling keep their own timer and direction flag, which stand still while the motion is off, so
 * it resumes where it stopped.
 */
#include "game/course/AnimationScript1.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zq {

void AnimationScript1::update() {
  if (!isAnimated) return;
  const float t = world().time().deltaTime();
  Transform& tr = transform();
  if (isRotating) tr.rotate(rotationAngle * rotationSpeed * t);
  if (isFloating) {
    floatTimer += t;
    tr.translate({0.0f, 0.0f, floatSpeed});
    if (goingUp && floatTimer >= floatRate) {
      floatTimer = 0.0f;
      goingUp = false;
      // The sign turns in this branch only: with a floatRate of 2 the flips fall at about 2, 6 and
      // 10 seconds.
      floatSpeed = -floatSpeed;
    } else if (!goingUp && floatTimer >= floatRate) {
      // Ends the second period without touching the sign, so the next one continues the same way.
      floatTimer = 0.0f;
      goingUp = true;
    }
  }
  if (isScaling) {
    scaleTimer += t;
    const glm::vec3& target = scalingUp ? endScale : startScale;
    // A scaleSpeed of 2 and a t of 0.02 cover 4% of the remaining difference; the clamp keeps a
    // long frame from overshooting the target.
    tr.setLocalScale(glm::mix(tr.localScale(), target, std::clamp(scaleSpeed * t, 0.0f, 1.0f)));
    // Time alone turns the scaling round, whether or not the target was reached.
    if (scaleTimer >= scaleRate) {
      scaleTimer = 0.0f;
      scalingUp = !scalingUp;
    }
  }
}

void AnimationScript1::describe(Describer<AnimationScript1>& d) {
  d.field("isAnimated", &AnimationScript1::isAnimated)
      .field("isRotating", &AnimationScript1::isRotating)
      .field("isFloating", &AnimationScript1::isFloating)
      .field("isScaling", &AnimationScript1::isScaling)
      .field("rotationAngle", &AnimationScript1::rotationAngle)
      .field("rotationSpeed", &AnimationScript1::rotationSpeed)
      .field("floatSpeed", &AnimationScript1::floatSpeed)
      .field("floatRate", &AnimationScript1::floatRate)
      .field("goingUp", &AnimationScript1::goingUp)
      .field("floatTimer", &AnimationScript1::floatTimer)
      .field("startScale", &AnimationScript1::startScale)
      .field("endScale", &AnimationScript1::endScale)
      .field("scaleSpeed", &AnimationScript1::scaleSpeed)
      .field("scaleRate", &AnimationScript1::scaleRate)
      .field("scalingUp", &AnimationScript1::scalingUp)
      .field("scaleTimer", &AnimationScript1::scaleTimer);
}

}  // namespace zq
