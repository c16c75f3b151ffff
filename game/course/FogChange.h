// Gives the scene a random fog colour once, when it is created: any hue, full saturation,
// brightness from 0.5 to 1, opaque.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace zq {

class World;

class FogChange : public Component {
 public:
  void awake() override;
};

/// Any hue, full saturation, brightness from 0.5 to 1, from the world's random numbers.
void setRandomFogColour(World& world);
/// RGBA of a hue, saturation and value, each in [0, 1] (a hue of 1 is red again).
glm::vec4 colourFromHsv(float hue, float saturation, float value);

}  // namespace zq
