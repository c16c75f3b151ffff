// A light source for the renderer.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace zq {

class Light : public Component {
 public:
  enum class Type { Directional, Point, Spot };
  Type type = Type::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;  // (m), point and spot lights
  bool shadows = true;

  static void describe(Describer<Light>& d) {
    d.field("type", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("shadows", &Light::shadows);
  }
};

}  // namespace zq
