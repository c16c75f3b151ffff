// A playing particle effect drawn as a small puff: billboards that leave the effect's centre
// in random directions, shrink and fade over their life, and start again, so a looping
// effect keeps puffing. The look (colour, count, size, reach, life) comes from its preset.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/sdl/render/MaterialLibrary.h"

namespace zq {

struct Billboard {
  glm::vec4 centreSize;  // world position, size across (m)
  glm::vec4 color;
};

/// Appends the puff's billboards at game time `time`. `seed` keeps one effect's directions
/// the same from frame to frame.
void appendPuff(const ParticleLook& look, const glm::vec3& centre, double time, std::uint32_t seed, std::vector<Billboard>& out);

}  // namespace zq
