#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/QualitySettings.h"

namespace zq::test {
namespace {

class Shadows : public RenderFixture, public ::testing::WithParamInterface<int> {};

// A slab floats over a wide floor under a sun straight overhead. The floor under it is
// darker than the floor beside it, except at the lowest quality level, which draws no shadows.
TEST_P(Shadows, DarkenTheGroundUnderAnObject) {
  const int level = GetParam();
  open();
  World world;
  loadScene(world, R"(
      {"name": "Floor", "position": [0, -0.5, 0], "scale": [30, 1, 30],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall"}}]},
      {"name": "Slab", "position": [0, 2, 0], "scale": [2, 0.2, 2],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall"}}]})",
            {0, 5, -7}, {35, 0, 0}, {90, 0, 0});
  QualitySettings::of(world).setLevel(level);
  renderFrames(world, 2);
  const std::string path = save("render-shadow-level" + std::to_string(level));

  const int under = brightness(project(world, {0, 0, 0}));
  const int beside = brightness(project(world, {3.5f, 0, 0}));
  if (level == 0) {
    EXPECT_NEAR(under, beside, 10) << path;
    EXPECT_EQ(renderer.lastFrameStats().shadowDrawCalls, 0);
  } else {
    EXPECT_LT(under, beside * 3 / 4) << path;
    EXPECT_GT(renderer.lastFrameStats().shadowDrawCalls, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(QualityLevels, Shadows, ::testing::Values(0, 1, 3, 5),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace zq::test
