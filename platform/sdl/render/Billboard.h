// One particle as the GPU draws it: a round camera-facing quad.
#pragma once

#include <glm/glm.hpp>

namespace zq {

struct Billboard {
  glm::vec4 centreSize;  // world position, size across (m)
  glm::vec4 color;
};

}  // namespace zq
