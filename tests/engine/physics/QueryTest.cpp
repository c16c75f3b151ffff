/*
 * Checks what rays, swept spheres and overlap spheres report against a small fixed scene. The
 * objects stand 5 m apart along X above one long floor, so a vertical ray at an object's X can
 * meet just that object and the floor. Whether a filter took effect is therefore read from which
 * of the two is hit. Apart from the mesh test's falling ball, no step is run, so the queries must
 * see colliders as soon as they are created and placed.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace zq::test {
namespace {

// A floor (top at y = 0), a crate at x = 0, a crate on layer 8 at x = 5, a trigger at x = 10,
// a ball at x = 15 and a box on the "Ignore Raycast" layer at x = 20.
class QueryTest : public PhysicsTest {
 protected:
  // Boxes are placed by their centre: the floor spans y -1 to 0 and z -5 to 5, and the 1 m boxes
  // centred at y = 2 span 1.5 to 2.5. Many expected numbers below come from these, so moving an
  // object here changes them.
  void SetUp() override {
    floor = &staticBox("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 10.0f});
    crate = &staticBox("Crate", {0.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    layered = &staticBox("Layered", {5.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    layered->setLayer(8);
    trigger = &triggerBox("Trigger", {10.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    target = &ball("Target", {15.0f, 2.0f, 0.0f}, 1.0f, false);
    staticBox("Hidden", {20.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).setLayer(kIgnoreRaycastLayer);
  }
  SceneObject* floor = nullptr;
  SceneObject* crate = nullptr;
  SceneObject* layered = nullptr;
  SceneObject* trigger = nullptr;
  SceneObject* target = nullptr;
  const glm::vec3 down{0.0f, -1.0f, 0.0f};
};

TEST_F(QueryTest, RaycastReportsTheNearestHit) {
  RaycastHit hit;
  // The direction is three units long on purpose. From y = 10 to the crate's top at 2.5 is 7.5 m,
  // and the distance must come out as that rather than 2.5 lengths of the given vector.
  ASSERT_TRUE(physics.raycast({0.0f, 10.0f, 0.0f}, down * 3.0f, hit));
  EXPECT_EQ(hit.object(), crate);
  EXPECT_EQ(hit.collider.get(), crate->getComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);

  // The same hit object is used again, so its rigidbody, null after the static crate, has to be
  // overwritten. The ball's top is 2 + 0.5 = 2.5, again 7.5 m down.
  ASSERT_TRUE(physics.raycast({15.0f, 10.0f, 0.0f}, down, hit));
  EXPECT_EQ(hit.rigidbody.get(), &body(*target));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

  EXPECT_FALSE(physics.raycast({0.0f, 10.0f, 0.0f}, down, 7.0f)) << "out of reach";
  EXPECT_FALSE(physics.raycast({0.0f, 10.0f, 0.0f}, glm::vec3(0.0f), 100.0f)) << "no direction";
  // Starts 25 m beyond the floor's edge at z = 5 and points further away.
  EXPECT_FALSE(physics.raycast({0.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 1.0f})) << "nothing there";
}

TEST_F(QueryTest, LayerMasksAndTriggersFilterQueries) {
  struct Case {
    glm::vec3 origin;
    LayerMask mask;
    TriggerQuery triggers;
    const char* expected;
  };
  // A ray whose box is filtered out carries on to the floor, so "Floor" means the box was skipped.
  // At x = 5 the box is skipped when bit 8 is cleared from the mask; at x = 20 it is skipped by
  // the default mask but found by kAllLayers, which includes its layer.
  const Case cases[] = {
      {{5.0f, 10.0f, 0.0f}, kDefaultRaycastLayers, TriggerQuery::UseGlobal, "Layered"},
      {{5.0f, 10.0f, 0.0f}, kAllLayers & ~layerBit(8), TriggerQuery::UseGlobal, "Floor"},
      {{5.0f, 10.0f, 0.0f}, layerBit(8), TriggerQuery::UseGlobal, "Layered"},
      {{10.0f, 10.0f, 0.0f}, kDefaultRaycastLayers, TriggerQuery::UseGlobal, "Trigger"},
      {{10.0f, 10.0f, 0.0f}, kDefaultRaycastLayers, TriggerQuery::Ignore, "Floor"},
      {{20.0f, 10.0f, 0.0f}, kDefaultRaycastLayers, TriggerQuery::UseGlobal, "Floor"},
      {{20.0f, 10.0f, 0.0f}, kAllLayers, TriggerQuery::UseGlobal, "Hidden"},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(physics.raycast(c.origin, down, hit, kInfiniteDistance, c.mask, c.triggers)) << c.expected;
    EXPECT_EQ(hit.object()->name(), c.expected) << c.origin.x << " mask " << c.mask;
  }
  // Changes what UseGlobal means: the default query now passes the trigger and reaches the floor,
  // while an explicit Collide still finds it.
  physics.setQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({10.0f, 10.0f, 0.0f}, down, hit));
  EXPECT_EQ(hit.object(), floor);
  ASSERT_TRUE(physics.raycast({10.0f, 10.0f, 0.0f}, down, hit, kInfiniteDistance, kAllLayers, TriggerQuery::Collide));
  EXPECT_EQ(hit.object(), trigger);
}

TEST_F(QueryTest, SphereCastStopsAtTheSurfaceAndSkipsWhatItStartsIn) {
  RaycastHit hit;
  // The distance is how far the centre travels: it stops 0.5 above the crate's top, at y = 3,
  // which is 7 m from the start. The contact point is on the surface, at 2.5.
  ASSERT_TRUE(physics.sphereCast({0.0f, 10.0f, 0.0f}, 0.5f, down, hit));
  EXPECT_EQ(hit.object(), crate);
  EXPECT_NEAR(hit.distance, 7.0f, 1e-2f);
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-2f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  // Starting inside the crate: only the floor below counts.
  ASSERT_TRUE(physics.sphereCast({0.0f, 2.0f, 0.0f}, 0.25f, down, hit));
  EXPECT_EQ(hit.object(), floor);
  // The centre goes from y = 2 to 0.25 above the floor, so 1.75 m.
  EXPECT_NEAR(hit.distance, 1.75f, 1e-2f);
}

TEST_F(QueryTest, OverlapSphereFindsEveryColliderInReach) {
  std::vector<Collider*> found;
  EXPECT_EQ(physics.overlapSphere({0.0f, 2.0f, 0.0f}, 1.0f, found), 1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], crate->getComponent<BoxCollider>());
  // This sphere spans y -0.1 to 2.5, so it dips below the floor's top at 0 and reaches the crate,
  // whose underside is at 1.5.
  EXPECT_EQ(physics.overlapSphere({0.0f, 1.2f, 0.0f}, 1.3f, found), 2) << "the crate and the floor";
  EXPECT_EQ(physics.overlapSphere({0.0f, 5.0f, 0.0f}, 1.0f, found), 0);
  // The vector held two colliders from the query before; a query replaces its contents, even when
  // it finds nothing.
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(physics.overlapSphere({10.0f, 2.0f, 0.0f}, 0.2f, found), 1);
  EXPECT_EQ(physics.overlapSphere({10.0f, 2.0f, 0.0f}, 0.2f, found, kAllLayers, TriggerQuery::Ignore), 0);
  // The query sphere lies wholly within the 0.5 m ball and touches no surface, yet it must count
  // as an overlap.
  EXPECT_EQ(physics.overlapSphere({15.0f, 2.0f, 0.0f}, 0.1f, found), 1) << "a ball's inside counts";
  EXPECT_EQ(physics.overlapSphere({5.0f, 2.0f, 0.0f}, 0.6f, found, ~layerBit(8)), 0);
}

TEST_F(QueryTest, MeshColliderIsSolidAndNamesTheTriangle) {
  SceneObject& track = world.createObject("Track");
  track.transform().setPosition({0.0f, 5.0f, 30.0f});
  // The indices 0, 2, 1 and 0, 3, 2 wind so that both triangles face up. The ray at world (1, 29)
  // is local x = 1, z = -1, on the x > z side of the shared diagonal, which belongs to triangle 0.
  // The track lies at z = 30, clear of the floor, so nothing else can stop the ray or the ball.
  track.addComponent<MeshCollider>().setMesh({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}}, {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({1.0f, 10.0f, 29.0f}, down, hit));
  EXPECT_EQ(hit.object(), &track);
  EXPECT_NEAR(hit.point.y, 5.0f, 1e-4f);
  EXPECT_EQ(hit.triangleIndex, 0);
  SceneObject& rider = ball("Rider", {0.0f, 7.0f, 30.0f});
  // Two seconds, enough to drop 1.5 m and settle with the centre one radius above the mesh at y =
  // 5.
  step(100);
  EXPECT_NEAR(rider.transform().position().y, 5.5f, 0.05f);
}

}  // namespace
}  // namespace zq::test
