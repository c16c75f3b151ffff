/*
 * Checks how a camera maps world points to the viewport, how a world picks the camera to render
 * with, and how quality levels are loaded and applied. The viewport cases share one parameterized
 * body that builds a fresh world each time. The quality test is a single sequence on one settings
 * object, so each expectation there depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"

namespace zq {
namespace {

struct ViewportCase {
  const char* what;
  glm::vec3 cameraTurn;  // Euler degrees
  glm::vec3 point;
  glm::vec3 expected;    // viewport x, y and distance
};

class CameraViewport : public ::testing::TestWithParam<ViewportCase> {};

// A 90 degree camera with a square viewport at (0, 0, -10).
TEST_P(CameraViewport, PlacesWorldPoints) {
  const ViewportCase& c = GetParam();
  World world;
  SceneObject& o = world.createObject("Camera");
  Camera& camera = o.addComponent<Camera>();
  camera.fieldOfView = 90.0f;
  o.transform().setPosition({0, 0, -10});
  o.transform().setEulerAngles(c.cameraTurn);
  const glm::vec3 v = camera.worldToViewportPoint(c.point, 1.0f);
  EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.what;
  EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.what;
  EXPECT_NEAR(v.z, c.expected.z, 1e-3f) << c.what;
}

// At distance 10, a 90 degree view reaches 10 * tan(45) = 10 units to each side, so x = 10 lands
// at 0.5 + 10 / 20 = 1.0. The point behind also projects to the centre; only its negative
// distance, -20 - (-10) = -10, tells it from one ahead.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraViewport,
    ::testing::Values(ViewportCase{"ahead", {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 10}},
                      ViewportCase{"right edge", {0, 0, 0}, {10, 0, 0}, {1.0f, 0.5f, 10}},
                      ViewportCase{"top edge", {0, 0, 0}, {0, 10, 0}, {0.5f, 1.0f, 10}},
                      ViewportCase{"turned right, +X is ahead", {0, 90, 0}, {5, 0, -10}, {0.5f, 0.5f, 5}},
                      ViewportCase{"pitched down, below is ahead", {90, 0, 0}, {0, -4, -10}, {0.5f, 0.5f, 4}},
                      ViewportCase{"behind", {0, 0, 0}, {0, 0, -20}, {0.5f, 0.5f, -10}}));

TEST(Camera, TheRenderingCameraIsTheEnabledOneWithTheHighestDepth) {
  World world;
  EXPECT_EQ(Camera::rendering(world), nullptr);
  Camera& low = world.createObject("Low").addComponent<Camera>();
  Camera& high = world.createObject("High").addComponent<Camera>();
  Camera& off = world.createObject("Off").addComponent<Camera>();
  low.depth = -1;
  high.depth = 2;
  // The disabled camera has the highest depth, so choosing by depth alone would return it instead
  // of high.
  off.depth = 5;
  off.setEnabled(false);
  EXPECT_EQ(Camera::rendering(world), &high);
  // The component stays enabled here, so the choice has to respect the object's active state too.
  high.object().setActive(false);
  EXPECT_EQ(Camera::rendering(world), &low);
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

TEST(QualityLevels, AContentTableReplacesTheLevelsAndBringsItsExpensiveChangesOnlyWhenAsked) {
  QualitySettings q;
  std::string error;
  ASSERT_TRUE(q.loadLevels(R"({"levels": [
      {"name": "Plain", "shadows": false, "antiAliasing": 0, "textureLimit": 2, "verticalSync": false},
      {"name": "Fine", "shadowMapSize": 2048, "shadowDistance": 60, "shadowTaps": 4, "antiAliasing": 4}]})",
                          error))
      << error;
  EXPECT_EQ(q.levelNames(), (std::vector<std::string>{"Plain", "Fine"}));
  EXPECT_EQ(q.level(), 1) << "the level in use is clamped to the new table";
  // 2 matches neither table entry (0 and 4), so a level that applied its antiAliasing unasked
  // would show.
  q.antiAliasing = 2;
  q.setLevel(0);
  EXPECT_EQ(q.current().shadowMapSize, 0);
  EXPECT_EQ(q.antiAliasing, 2) << "no expensive changes";
  q.setLevel(1, true);
  EXPECT_EQ(q.current().shadowMapSize, 2048);
  EXPECT_EQ(q.antiAliasing, 4);
  EXPECT_TRUE(q.verticalSync);

  // In order: no object at the root, no levels, a level without a name, a size of the wrong type
  // and a negative size.
  for (const char* bad : {"[]", R"({"levels": []})", R"({"levels": [{"shadowMapSize": 512}]})",
                          R"({"levels": [{"name": "X", "shadowMapSize": "big"}]})", R"({"levels": [{"name": "X", "shadowMapSize": -4}]})"}) {
    EXPECT_FALSE(q.loadLevels(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(q.levels().size(), 2u) << "a bad table keeps the one before";
}

}  // namespace
}  // namespace zq
