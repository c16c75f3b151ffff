// The camera's post-effects, each on against off on the same frame, and the UI layer drawn after
// them untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "RenderFixture.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/QualitySettings.h"

namespace zq::test {
namespace {

// Tests here render a scene without an effect, add the effect to the camera, render again and
// compare the two read-back frames. The scene must stay the same in between, so that a difference
// can come only from the effect.
class CameraEffects : public RenderFixture {
 protected:
  // A glowing ball in front of a dark wall, before the camera's blue background.
  void glowScene(glm::vec3 cameraTurn = {0, 0, 0}, glm::vec3 sunTurn = {50, 30, 0}) {
    open();
    loadScene(world, R"(
        {"name": "Back", "position": [0, 0, 6], "scale": [6, 6, 0.2],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall", "color": [0.2, 0.2, 0.2, 1]}}]},
        {"name": "Glow", "scale": [0.6, 0.6, 0.6],
         "components": [{"type": "MeshRenderer", "fields": {"mesh": "sphere", "material": "Glow"}}]})",
              {0, 0, -4}, cameraTurn, sunTurn);
    camera = world.find("Camera");
  }
  // Returns a copy, since the next render overwrites pixels and a test needs the earlier frame to
  // compare against.
  std::vector<std::uint8_t> frame() {
    renderFrames(world);
    return pixels;
  }
  // Mean of the largest channel difference over a ring of pixels round `centre`.
  static double ringDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, glm::ivec2 size,
                               glm::ivec2 centre, int from, int to) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // The distance is cut to a whole number, so 12.9 counts as 12: a ring from 12 to 22 takes
        // it, and 22.0 is already outside.
        const int d = static_cast<int>(std::hypot(x - centre.x, y - centre.y));
        if (d < from || d >= to) continue;
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[at + c] - b[at + c]));
        sum += most;
        ++count;
      }
    }
    return count ? sum / count : 0.0;
  }
  // Expects two frames of equal size, since b is read at a's indices. Every fourth byte is alpha
  // and does not count.
  static int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (i % 4 != 3) most = std::max(most, std::abs(a[i] - b[i]));
    }
    return most;
  }

  World world;
  SceneObject* camera = nullptr;
};

TEST_F(CameraEffects, BloomGlowsRoundTheBrightObjectOnly) {
  glowScene();
  const auto off = frame();
  camera->addComponent<Bloom>();
  const auto on = frame();
  save("render-bloom-on");
  const glm::ivec2 centre = project(world, {0, 0, 0});
  // The ball is 0.6 across, so a point 0.3 to the side projects onto its rim and gives its radius
  // in pixels.
  const int radius = project(world, {0.3f, 0, 0}).x - centre.x;
  EXPECT_GT(ringDifference(off, on, size, centre, radius + 2, radius + 12), 8.0);
  EXPECT_LT(ringDifference(off, on, size, centre, radius * 5, radius * 7), 2.0);
  EXPECT_GT(renderer.lastFrameStats().postPasses, 2);
}

TEST_F(CameraEffects, ColorGradingFollowsItsLookup) {
  glowScene();
  const auto off = frame();
  ColorGrading& grading = camera->addComponent<ColorGrading>();
  EXPECT_LE(largestDifference(off, frame()), 2) << "identity lookup";

  grading.lookup = "sepia.png";
  frame();
  save("render-grading-sepia");
  // Saturation (largest minus smallest channel) of the sky, the wall and the ball together.
  const auto saturation = [](const std::vector<std::uint8_t>& p) {
    long sum = 0;
    // A grey pixel adds 0 and one of (200, 150, 50) adds 150.
    for (std::size_t i = 0; i + 3 < p.size(); i += 4) sum += std::max({p[i], p[i + 1], p[i + 2]}) - std::min({p[i], p[i + 1], p[i + 2]});
    return sum;
  };
  EXPECT_LT(saturation(pixels), saturation(off) * 3 / 4);
}

TEST_F(CameraEffects, AMissingLookupDrawsUngradedWithOneWarning) {
  glowScene();
  const auto off = frame();
  camera->addComponent<ColorGrading>().lookup = "nowhere.png";
  const auto first = frame();
  // Drawn a second time to show that the warning is not repeated.
  frame();
  EXPECT_EQ(largestDifference(off, first), 0);
  EXPECT_EQ(logs.count("nowhere.png"), 1u) << logs.text();
}

class SunShaftsByView : public CameraEffects, public ::testing::WithParamInterface<bool> {};

// The sun low ahead, above the ball, or turned behind the camera.
TEST_P(SunShaftsByView, ShowOnlyWithTheSunInView) {
  const bool sunAhead = GetParam();
  // The angles turn the light, not the sun's place: at 180 it shines back at the camera, which
  // puts the sun ahead. The camera tilts up 10 degrees towards it.
  glowScene({-10, 0, 0}, sunAhead ? glm::vec3{25, 180, 0} : glm::vec3{25, 0, 0});
  QualitySettings::of(world).skybox = "Day";
  const auto off = frame();
  camera->addComponent<SunShafts>();
  const auto on = frame();
  save(sunAhead ? "render-shafts-ahead" : "render-shafts-behind");
  if (sunAhead) {
    EXPECT_GT(largestDifference(off, on), 20);
  } else {
    EXPECT_EQ(largestDifference(off, on), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Sun, SunShaftsByView, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Ahead" : "Behind"; });

TEST_F(CameraEffects, DisabledEffectsDrawNothing) {
  glowScene();
  const auto off = frame();
  camera->addComponent<Bloom>().setEnabled(false);
  camera->addComponent<ColorGrading>().setEnabled(false);
  EXPECT_EQ(largestDifference(off, frame()), 0);
  EXPECT_EQ(renderer.lastFrameStats().postPasses, 0);
}

TEST_F(CameraEffects, TheUiOverTheEffectsIsUntouched) {
  glowScene();
  // What the UI layer draws after the renderer: a flat square in the corner.
  const auto drawUi = [] {
    // glClear keeps to the scissor box, so only the 40 x 40 square is filled; left on, the box
    // would also clip what the next render draws.
    glEnable(GL_SCISSOR_TEST);
    glScissor(10, 10, 40, 40);
    glClearColor(0.9f, 0.2f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  };
  // frame() does not fit here: the UI must be drawn between the render and the read-back.
  renderer.render(world, window.drawableSize());
  drawUi();
  ASSERT_TRUE(renderer.readPixels(pixels, size));
  // glScissor counts rows from the bottom and pixel from the top, so this is 30 up, inside the
  // square's 10 to 50.
  const Rgb plain = pixel(30, size.y - 30);
  camera->addComponent<Bloom>();
  camera->addComponent<ColorGrading>().lookup = "sepia.png";
  camera->addComponent<SunShafts>();
  renderer.render(world, window.drawableSize());
  drawUi();
  ASSERT_TRUE(renderer.readPixels(pixels, size));
  const Rgb graded = pixel(30, size.y - 30);
  EXPECT_EQ(plain.r, graded.r);
  EXPECT_EQ(plain.g, graded.g);
  EXPECT_EQ(plain.b, graded.b);
  // 0.9 of 255 is 229.5, stored as 230. This shows that the sample lies on the square, as equal
  // colours alone could also hold beside it.
  EXPECT_EQ(plain.r, 230);
}

}  // namespace
}  // namespace zq::test
