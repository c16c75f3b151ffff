// Decals placed at a hit: facing out of the surface, riding on it, and ending after their
// lifetime so sustained fire keeps a bounded number of them.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Decal.h"
#include "engine/render/RegisterRender.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

TEST(Decal, FacesAlongTheSurfaceNormal) {
  // The vertical normals are parallel to the usual up vector, where a look rotation built from a
  // cross product with up breaks down. The one of length 3 shows that the input need not be
  // normalized.
  const glm::vec3 normals[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, -3, 0}, {1, 1, -1}};
  for (const glm::vec3& n : normals) {
    const glm::vec3 forward = Decal::facing(n) * glm::vec3(0, 0, 1);
    const glm::vec3 expected = glm::normalize(n);
    EXPECT_NEAR(forward.x, expected.x, 1e-4f) << n.x << " " << n.y << " " << n.z;
    EXPECT_NEAR(forward.y, expected.y, 1e-4f) << n.x << " " << n.y << " " << n.z;
    EXPECT_NEAR(forward.z, expected.z, 1e-4f) << n.x << " " << n.y << " " << n.z;
  }
  const glm::quat none = Decal::facing(glm::vec3(0.0f));
  EXPECT_EQ(none, glm::quat(1, 0, 0, 0)) << "a zero normal leaves the decal as its template is";
}

class Decals : public ::testing::Test {
 protected:
  // The component types are registered before the load because the scene text refers to Decal by
  // name.
  Decals() {
    registerRenderComponents();
    t.load(R"({"templates": [{"name": "Hole", "object": {"name": "Hole",
        "components": [{"type": "Decal", "fields": {"size": [0.2, 0.2], "material": "BulletHole", "lifetime": 1}}]}}],
      "objects": [{"name": "Crate", "position": [0, 0, 5], "scale": [2, 2, 2]}]})");
  }
  const SceneTemplate& hole() { return *t.world.activeScene().findTemplate("Hole"); }
  // A decal on an inactive object is not counted, so this can be lower than the number of copies
  // in the world.
  int liveDecals() {
    int n = 0;
    t.world.forEachObject([&n](SceneObject& o) { n += o.activeInHierarchy() && o.getComponent<Decal>() ? 1 : 0; });
    return n;
  }

  test::TestWorld t;
};

TEST_F(Decals, APlacedDecalSitsOnTheHitAndMovesWithTheSurface) {
  SceneObject& crate = t.object("Crate");
  // The hit lies 1 unit in front of the crate's centre at z = 5, half its scale of 2. When the
  // crate later moves to x = 3, the decal must keep that offset and end at (3, 0, 4).
  SceneObject* decal = Decal::place(t.world, hole(), {0, 0, 4}, {0, 0, -1}, &crate);
  ASSERT_NE(decal, nullptr);
  EXPECT_EQ(decal->parent(), &crate);
  const glm::vec3 facing = decal->transform().forward();
  EXPECT_NEAR(facing.z, -1.0f, 1e-4f);
  crate.transform().setPosition({3, 0, 5});
  EXPECT_NEAR(decal->transform().position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(decal->transform().position().z, 4.0f, 1e-4f);
}

TEST_F(Decals, SustainedFireKeepsAboutRateTimesLifetimeAndReusesTheCopies) {
  SceneObject& crate = t.object("Crate");
  int most = 0;
  // Ten hits a second for five seconds, each decal living one second.
  for (int frame = 0; frame < 250; ++frame) {
    if (frame % 5 == 0) Decal::place(t.world, hole(), {0, 0, 4}, {0, 0, -1}, &crate);
    t.step();
    most = std::max(most, liveDecals());
  }
  // Ten hits a second times one second of life gives about 10 decals; the bounds leave one either
  // way for the frame on which a decal ends.
  EXPECT_LE(most, 11);
  EXPECT_GE(most, 9);
  std::size_t objects = 0;
  t.world.forEachObject([&objects](SceneObject&) { ++objects; });
  // The loop places 50 decals in all, so staying within 12 copies requires finished ones to be
  // used again.
  EXPECT_LE(objects, 1u + 12u) << "the crate and the copies that fire and lifetime need, no more";
  t.step(60);
  EXPECT_EQ(liveDecals(), 0);
}

}  // namespace
}  // namespace zq
