// The display options of the quality settings as they show on screen: anti-aliasing samples,
// the texture limit and the quality level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/CameraEffects.h"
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

class EntrySize : public DisplayOptions, public ::testing::WithParamInterface<bool> {};

// A 4:3 entry shown full-screen on a 16:9 window: the frame fills the height, keeps its aspect,
// and black bars take the sides, with or without the post-effects (which then end offscreen).
// Read back, the picture is the entry's size, without the bars.
TEST_P(EntrySize, IsScaledIntoTheWindowWithItsAspectKept) {
  open();
  loadScene(world, R"({"name": "Slab", "scale": [0.5, 0.5, 0.5],
      "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Glow"}}]})");
  SceneObject& camera = *world.find("Camera");
  camera.getComponent<Camera>()->background = {0.6f, 0.6f, 0.6f, 1};
  if (GetParam()) camera.addComponent<Bloom>();
  world.frame(0.02f);
  renderer.render(world, window.drawableSize(), {360, 270});

  std::vector<std::uint8_t> shown(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
  const auto red = [&](int x, int y) { return shown[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4]; };
  const int bar = (kWidth - 360) / 2;
  for (int y : {5, kHeight / 2, kHeight - 5}) {
    EXPECT_LT(red(bar / 2, y), 10);
    EXPECT_LT(red(kWidth - bar / 2, y), 10);
    EXPECT_GT(red(bar + 10, y), 100);
    EXPECT_GT(red(kWidth - bar - 10, y), 100);
  }

  ASSERT_TRUE(renderer.readPixels(pixels, size));
  const std::string path = save(GetParam() ? "render-entry-size-bloom" : "render-entry-size");
  ASSERT_EQ(size, glm::ivec2(360, 270));
  EXPECT_GT(pixel(2, 2).r, 100) << path;
  EXPECT_GT(pixel(357, 267).r, 100) << path;
  // Square in the picture: the 4:3 projection was kept, not stretched to the window.
  int wide = 0, high = 0;
  for (int x = 0; x < size.x; ++x) wide += pixel(x, size.y / 2).r > 230;
  for (int y = 0; y < size.y; ++y) high += pixel(size.x / 2, y).r > 230;
  EXPECT_NEAR(wide, high, 4) << path;
}

INSTANTIATE_TEST_SUITE_P(Effects, EntrySize, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithBloom" : "Plain"; });

}  // namespace
}  // namespace zq
