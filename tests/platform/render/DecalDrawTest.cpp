#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Decal.h"
#include "engine/scene/SceneTemplate.h"

namespace zq::test {
namespace {

class DecalDraw : public RenderFixture {};

int difference(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// A red mark placed on the face of a large, scaled wall shows in full over it (no fighting with
// the surface it lies on), keeps its size in metres, and hides behind a box in front of it.
TEST_F(DecalDraw, AMarkOnAWallShowsOverItAtItsOwnSizeAndBehindWhatIsInFront) {
  open();
  World world;
  loadScene(world, R"(
      {"name": "Wall", "position": [0, 0, 3], "scale": [20, 20, 1],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall"}}]},
      {"name": "Post", "position": [-0.6, 0, 1], "scale": [0.3, 3, 0.3],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Hub"}}]})",
               {0, 0, -4}, {0, 0, 0}, {20, 10, 0});
  SceneTemplate mark{"Mark", "test", nlohmann::json::parse(R"({"name": "Mark", "components": [
      {"type": "Decal", "fields": {"size": [2, 1], "material": "Trap"}}]})")};
  // The wall's face towards the camera is at z 2.5; the normal points back at the camera.
  SceneObject* decal = Decal::place(world, mark, {0, 0, 2.5f}, {0, 0, -1}, world.find("Wall"));
  ASSERT_NE(decal, nullptr) << logs.text();
  renderFrames(world, 2);
  save("decal_on_wall");

  const Rgb wall = pixel(project(world, {0, 1.5f, 2.5f}).x, project(world, {0, 1.5f, 2.5f}).y);
  const auto at = [&](glm::vec3 p) {
    const glm::ivec2 px = project(world, p);
    return pixel(px.x, px.y);
  };
  const Rgb centre = at({0.3f, 0, 2.5f});
  EXPECT_GT(centre.r, centre.g + 80) << "the mark is drawn over the wall";
  EXPECT_LT(centre.g + 40, wall.g);
  // Inside its 2 x 1 m rectangle, then just outside it: the wall's scale does not stretch it.
  EXPECT_GT(at({0.85f, 0.4f, 2.5f}).r, at({0.85f, 0.4f, 2.5f}).g + 80);
  EXPECT_LT(difference(at({0.3f, 0.65f, 2.5f}), wall), 30);
  EXPECT_LT(difference(at({1.15f, 0, 2.5f}), wall), 30);
  // The post stands between the camera and the mark's left end.
  const Rgb post = at({-0.6f, 0, 1});
  EXPECT_LT(post.r, post.g + 40) << "the post hides the mark";
  EXPECT_EQ(logs.count(LogLevel::Warning), 0u) << logs.text();
}

}  // namespace
}  // namespace zq::test
