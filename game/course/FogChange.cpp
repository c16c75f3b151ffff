/*
 * Draws a hue and a brightness, converts them to RGB and stores the result in the world's quality
 * settings.
 */
#include "game/course/FogChange.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"

namespace zq {

glm::vec4 colourFromHsv(float hue, float saturation, float value) {
  // Wraps the hue into [0, 1) and scales it to six sectors. Hue 0.25, saturation 1 and value 0.8
  // give h = 1.5, c = 0.8 and x = 0.4, so the second sector yields (0.4, 0.8, 0).
  const float h = (hue - std::floor(hue)) * 6.0f;
  const float c = value * saturation;
  const float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
  glm::vec3 rgb(0.0f);
  if (h < 1) {
    rgb = {c, x, 0};
  } else if (h < 2) {
    rgb = {x, c, 0};
  } else if (h < 3) {
    rgb = {0, c, x};
  } else if (h < 4) {
    rgb = {0, x, c};
  } else if (h < 5) {
    rgb = {x, 0, c};
  } else {
    rgb = {c, 0, x};
  }
  return glm::vec4(rgb + glm::vec3(value - c), 1.0f);
}

void setRandomFogColour(World& world) {
  Random& random = world.random();
  const float hue = random.range(0.0f, 1.0f);
  const float value = random.range(0.5f, 1.0f);
  QualitySettings::of(world).fogColor = colourFromHsv(hue, 1.0f, value);
}

void FogChange::awake() { setRandomFogColour(world()); }

}  // namespace zq
