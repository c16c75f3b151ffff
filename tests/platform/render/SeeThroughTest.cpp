#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "engine/render/MeshRenderer.h"

namespace zq::test {
namespace {

class SeeThrough : public RenderFixture {};

// A red box before see-through water and a backdrop fades with its colour's alpha, as the
// ball does when it breaks: opaque it hides what is behind, half faded it mixes with it, and
// at zero it is gone.
TEST_F(SeeThrough, ARendererFadesWithItsColourAlpha) {
  open();
  World world;
  loadScene(world, R"(
      {"name": "Box", "position": [0, 0, 0],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Trap"}}]},
      {"name": "Water", "position": [0, 0, 3], "scale": [20, 20, 1],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Water"}}]},
      {"name": "Backdrop", "position": [0, 0, 6], "scale": [20, 20, 1],
       "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall"}}]})");
  MeshRenderer& box = *world.find("Box")->getComponent<MeshRenderer>();
  const auto boxAt = [&](float alpha) {
    box.setColor("_Color", {1, 1, 1, alpha});
    renderFrames(world, 1);
    return pixel(size.x / 2, size.y / 2);
  };
  const Rgb opaque = boxAt(1.0f);
  const Rgb half = boxAt(0.5f);
  const Rgb gone = boxAt(0.0f);
  const Rgb behind = pixel(size.x / 10, size.y / 2);  // the water over the backdrop, beside the box

  EXPECT_GT(opaque.r, opaque.b + 100);
  EXPECT_GT(half.b, opaque.b + 20);
  EXPECT_LT(half.b, behind.b - 20);
  EXPECT_GT(half.r, behind.r + 20);
  EXPECT_LT(std::abs(gone.r - behind.r) + std::abs(gone.g - behind.g) + std::abs(gone.b - behind.b), 12);
}

}  // namespace
}  // namespace zq::test
