#include <gtest/gtest.h>

#include <fmt/format.h>

#include "RenderFixture.h"

namespace zq::test {
namespace {

class ParticleDraw : public RenderFixture {};

// Two particles that stay where they are born: the left one, in the additive
// "ElectricHit" look, glows cyan over the dark backdrop; the right one's preset is unknown,
// so it is drawn in the particle' own white, with one warning.
TEST_F(ParticleDraw, LiveParticlesShowTintedByTheirPreset) {
  open();
  World world;
  const char* burst = R"({{"name": "{}", "position": [{}, 0, 0], "components": [{{"type": "ParticleEffect",
      "fields": {{"preset": "{}", "playOnAwake": true, "rate": 0, "bursts": [[0, 1]], "speed": 0, "size": 1.2,
                 "lifetime": 10, "endColor": [1, 1, 1, 1]}}}}]}})";
  loadScene(world, fmt::format(fmt::runtime(burst), "Sparks", -1, "ElectricHit") + "," +
                       fmt::format(fmt::runtime(burst), "Plain", 1, "NoSuchLook") + R"(,
      {"name": "Backdrop", "position": [0, 0, 3], "scale": [20, 20, 1],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "SwitchBase"}}]})");
  renderFrames(world, 3);
  const std::string path = save("render-particles");

  const glm::ivec2 left = project(world, {-1, 0, 0});
  const glm::ivec2 right = project(world, {1, 0, 0});
  const Rgb sparks = pixel(left.x, left.y);
  const Rgb plain = pixel(right.x, right.y);
  EXPECT_GT(sparks.b, sparks.r + 40) << sparks.r << " " << sparks.g << " " << sparks.b << " in " << path;
  EXPECT_GT(plain.r, 200) << path;
  EXPECT_NEAR(plain.r, plain.b, 20) << path;
  EXPECT_EQ(logs.count("no particle look 'NoSuchLook'"), 1u) << logs.text();
}

}  // namespace
}  // namespace zq::test
