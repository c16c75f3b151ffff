/*
 * Turns the world into the sun's view about the origin, snaps the focus there and lays an
 * orthographic box around it.
 */
#include "platform/sdl/render/ShadowFit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace zq {

glm::mat4 fitShadow(const glm::vec3& lightDirection, const glm::vec3& focus, float radius, float reach, int mapSize) {
  const glm::vec3 forward = glm::normalize(lightDirection);
  // lookAt breaks down when up is parallel to the view direction, so a nearly vertical sun takes Z
  // instead.
  const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), forward, up);

  // Snap the focus, as the sun sees it, to the texel grid.
  const float texel = 2.0f * radius / static_cast<float>(mapSize);
  glm::vec3 centre = glm::vec3(view * glm::vec4(focus, 1.0f));
  // With radius 32 and 1024 texels a texel is 0.0625, so 1.30 snaps to 1.25. The grid holds still
  // only while direction, radius and map size do.
  centre.x = std::floor(centre.x / texel) * texel;
  centre.y = std::floor(centre.y / texel) * texel;

  // Smaller z lies nearer the sun, so `reach` extends the near side alone.
  const glm::mat4 projection =
      glm::orthoLH_NO(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius, centre.z - radius - reach,
                      centre.z + radius);
  return projection * view;
}

}  // namespace zq
