// The display options of the quality settings as they show on screen: anti-aliasing samples,
// the texture limit and the quality level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/QualitySettings.h"
#include "platform/sdl/render/Screenshot.h"

namespace zq::test {
namespace {

namespace fs = std::filesystem;

class DisplayOptions : public RenderFixture {
 protected:
  // Pixels of the frame neither near black nor near white.
  int inBetweenPixels() const {
    int n = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const int r = pixel(x, y).r;
        if (r > 25 && r < 230) ++n;
      }
    }
    return n;
  }
  World world;
};

class AntiAliasing : public DisplayOptions, public ::testing::WithParamInterface<int> {};

// A glowing white slab turned on a black background: without samples every pixel is one or the
// other; with samples its slanted edges get in-between shades.
TEST_P(AntiAliasing, SmoothsEdgesOnlyWithSamples) {
  const int samples = GetParam();
  open();
  loadScene(world, R"(
      {"name": "Slab", "rotation": [0, 0, 20], "scale": [2, 1, 0.2],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Glow"}}]})");
  world.find("Camera")->getComponent<Camera>()->background = {0, 0, 0, 1};
  QualitySettings::of(world).antiAliasing = samples;
  renderFrames(world);
  const std::string path = save("render-aa-" + std::to_string(samples));
  if (samples == 0) {
    EXPECT_EQ(inBetweenPixels(), 0) << path;
  } else {
    EXPECT_GT(inBetweenPixels(), 100) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, AntiAliasing, ::testing::Values(0, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Samples"; });

TEST_F(DisplayOptions, MoreSamplesThanTheDriverOffersAreCutWithOneWarning) {
  open();
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  if (most >= 16) GTEST_SKIP() << "the driver offers " << most << " samples";
  loadScene(world, R"({"name": "Slab", "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Glow"}}]})");
  QualitySettings::of(world).antiAliasing = 16;
  renderFrames(world, 3);
  EXPECT_EQ(logs.count("anti-aliasing samples"), 1u) << logs.text();
}

// A one-texel checker seen close up: at full size it shows, a limit of 1 samples the half-size
// level, where each 2 x 2 block averages to grey.
TEST_F(DisplayOptions, ATextureLimitOfOneBlursAFineChecker) {
  const fs::path content = fs::path(ZQ_BUILD_DIR) / "checker-content";
  fs::create_directories(content / "textures");
  std::vector<std::uint8_t> checker(64 * 64 * 4);
  for (int i = 0; i < 64 * 64; ++i) {
    const std::uint8_t v = ((i % 64) + (i / 64)) % 2 ? 255 : 0;
    for (int c = 0; c < 3; ++c) checker[static_cast<std::size_t>(i) * 4 + c] = v;
    checker[static_cast<std::size_t>(i) * 4 + 3] = 255;
  }
  ASSERT_TRUE(writePng((content / "textures" / "checker.png").string(), checker, {64, 64}));
  std::ofstream(content / "materials.json")
      << R"({"materials": {"Checker": {"color": [1, 1, 1, 1], "texture": "checker.png", "emission": [0, 0, 0]}}})";
  open(content.string());
  loadScene(world, R"({"name": "Board", "scale": [2, 2, 2],
      "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Checker"}}]})");
  QualitySettings::of(world).ambientLight = {1, 1, 1, 1};
  // Largest brightness step between neighbours in the middle of the board.
  const auto contrast = [&] {
    int most = 0;
    const glm::ivec2 c = size / 2;
    for (int y = c.y - 30; y < c.y + 30; ++y) {
      for (int x = c.x - 30; x < c.x + 30; ++x) most = std::max(most, std::abs(pixel(x, y).r - pixel(x + 1, y).r));
    }
    return most;
  };
  renderFrames(world);
  save("render-texture-limit-0");
  const int full = contrast();
  QualitySettings::of(world).textureLimit = 1;
  renderFrames(world);
  save("render-texture-limit-1");
  EXPECT_GT(full, 80);
  EXPECT_LT(contrast(), full / 4);
}

TEST_F(DisplayOptions, QualityLevelsLowAndHighLookDifferent) {
  open();
  loadScene(world, R"(
      {"name": "Floor", "position": [0, -0.5, 0], "scale": [30, 1, 30],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall"}}]},
      {"name": "Post", "position": [0, 1, 2], "scale": [0.3, 3, 0.3],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall"}}]})",
            {0, 3, -6}, {25, 0, 0}, {40, 60, 0});
  QualitySettings::of(world).setLevel(1);
  renderFrames(world);
  const std::vector<std::uint8_t> low = pixels;
  QualitySettings::of(world).setLevel(2);
  renderFrames(world);
  int differing = 0;
  for (std::size_t i = 0; i < low.size(); i += 4) differing += std::abs(low[i] - pixels[i]) > 8;
  EXPECT_GT(differing, 50);
}

}  // namespace
}  // namespace zq
