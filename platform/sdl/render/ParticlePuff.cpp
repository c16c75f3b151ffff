/*
 * Computes each billboard afresh from the seed, its index and the time, with no state kept between
 * frames: unitHash supplies random-looking numbers and appendPuff turns them into direction, speed
 * and phase.
 */
#include "platform/sdl/render/ParticlePuff.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace zq {
namespace {

// A well-mixed 32-bit hash, as a number in [0, 1).
float unitHash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void appendPuff(const ParticleLook& look, const glm::vec3& centre, double time, std::uint32_t seed, std::vector<Billboard>& out) {
  for (int i = 0; i < look.count; ++i) {
    const std::uint32_t key = seed * 0x9e3779b9u + static_cast<std::uint32_t>(i) * 0x85ebca6bu;
    const float up = unitHash(key) * 2.0f - 1.0f;
    const float around = unitHash(key + 1) * glm::two_pi<float>();
    // A uniform `up` with this matching ring radius spreads the directions evenly over the sphere.
    const float flat = std::sqrt(1.0f - up * up);
    const glm::vec3 direction(flat * std::cos(around), up, flat * std::sin(around));
    const float speed = 0.5f + 0.5f * unitHash(key + 2);
    // The hashed offset staggers the births: time 3, lifetime 2 and offset 0.25 give 1.75 cycles,
    // so age 0.75.
    const double cycles = time / look.lifetime + unitHash(key + 3);
    const auto age = static_cast<float>(cycles - std::floor(cycles));  // 0 at birth, 1 at the end of life

    Billboard b;
    b.centreSize = glm::vec4(centre + direction * (look.spread * speed * age), look.size * (1.0f - 0.5f * age));
    b.color = glm::vec4(glm::vec3(look.color), look.color.a * (1.0f - age * age));
    out.push_back(b);
  }
}

}  // namespace zq
