// A decoration that turns, floats and breathes, every frame while `isAnimated`, in game time:
//
// - turning: by rotationAngle x rotationSpeed degrees per second about its own axes;
// - floating: by `floatSpeed` along its own Z every frame (a distance per frame), the sign
//   flipping after the first `floatRate` seconds and then every second period, so it moves
//   one way for one period and then two periods each way;
// - scaling: toward endScale (scalingUp) or startScale by the fraction scaleSpeed x t of the
//   remaining difference, turning round every `scaleRate` seconds.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class AnimationScript1 : public Component {
 public:
  bool isAnimated = false, isRotating = false, isFloating = false, isScaling = false;
  glm::vec3 rotationAngle{0.0f};  // (degrees per axis)
  float rotationSpeed = 0.0f;
  float floatSpeed = 0.0f;        // (units per frame)
  float floatRate = 0.0f;         // (s)
  bool goingUp = true;
  float floatTimer = 0.0f;
  glm::vec3 startScale{1.0f};
  glm::vec3 endScale{1.0f};
  float scaleSpeed = 0.0f;
  float scaleRate = 0.0f;         // (s)
  bool scalingUp = true;
  float scaleTimer = 0.0f;

  void update() override;

  static void describe(Describer<AnimationScript1>& d);
};

}  // namespace zq
