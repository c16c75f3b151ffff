#include <gtest/gtest.h>

#include <fmt/format.h>

#include "RenderFixture.h"
#include "engine/render/QualitySettings.h"

namespace zq::test {
namespace {

class Instancing : public RenderFixture {};

// 2400 objects of four mesh x material pairs, one of them see-through: one draw per pair, and
// the shadow pass one per mesh that casts.
TEST_F(Instancing, KeepsDrawCallsToOnePerMeshAndMaterial) {
  open();
  World world;
  std::string objects;
  const char* looks[][2] = {{"cube", "Wall"}, {"cube", "Trap"}, {"sphere", "Wall"}, {"cube", "Checkpoint"}};
  int count = 0;
  for (int z = 0; z < 40; ++z) {
    for (int x = 0; x < 60; ++x, ++count) {
      const auto& look = looks[(x + z) % 4];
      objects += fmt::format(R"({}{{"name": "O{}", "position": [{}, 0, {}], "scale": [0.8, 0.8, 0.8],
          "components": [{{"type": "MeshRenderer", "fields": {{"mesh": "{}", "material": "{}"}}}}]}})",
                             count ? "," : "", count, x - 30, z, look[0], look[1]);
    }
  }
  loadScene(world, objects, {0, 60, -20}, {60, 0, 0});
  QualitySettings::of(world).setLevel(3);
  renderFrames(world, 3);
  const std::string path = save("render-instancing");

  const FrameStats stats = renderer.lastFrameStats();
  EXPECT_EQ(stats.instances, count) << path;
  EXPECT_EQ(stats.sceneDrawCalls, 4);
  EXPECT_LE(stats.shadowDrawCalls, 2);
  EXPECT_EQ(stats.drawCalls, stats.sceneDrawCalls + stats.shadowDrawCalls);
  EXPECT_FALSE(logs.contains("renderer:")) << logs.text();
}

}  // namespace
}  // namespace zq::test
