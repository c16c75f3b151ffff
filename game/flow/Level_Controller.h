// A course level's sky, fog colour and sun, set once when the level starts.
#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

namespace zq {

class Level_Controller : public Component {
 public:
  /// Sky material name.
  std::string skyBoxMat;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  /// The sun's position (world units) and Euler angles (degrees).
  glm::vec3 directionLPos{0.0f};
  glm::vec3 directionLRotation{50.0f, -30.0f, 0.0f};
  /// The scene's directional light.
  Ref<Light> directionLightTransform;
  float intensityValue = 1.0f;

  void start() override;

  static void describe(Describer<Level_Controller>& d);
};

}  // namespace zq
