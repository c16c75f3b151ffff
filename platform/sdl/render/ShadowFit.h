// Where the sun's shadow map looks: a square around the part of the course in front of the
// camera, moved in whole shadow-map texels so shadow edges stay still while the camera moves.
#pragma once

#include <glm/glm.hpp>

namespace zq {

/// The sun's view-projection for a shadow map of `mapSize` texels covering a sphere of
/// `radius` around `focus`, lit along `lightDirection` (the way the light travels). Casters
/// up to `reach` metres beyond the sphere towards the sun are included.
glm::mat4 fitShadow(const glm::vec3& lightDirection, const glm::vec3& focus, float radius, float reach, int mapSize);

}  // namespace zq
