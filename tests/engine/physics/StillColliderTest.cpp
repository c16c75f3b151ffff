// Still colliders (static shapes and triggers that do not ride on a body): however a script
// builds them they join the simulation with their final shape in a shallow broadphase tree,
// they take a new size in play, and although nothing visits them each step they follow their
// parents and their layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace zq::test {
namespace {

using StillColliderTest = PhysicsTest;

TEST_F(StillColliderTest, CollidersAScriptAddsThenSizesAndPlacesKeepTheTreeShallow) {
  enum class Order { AlongTheTrack, Reversed, Shuffled };
  constexpr int kSide = 48;  // 2 304 track pieces
  for (Order order : {Order::AlongTheTrack, Order::Reversed, Order::Shuffled}) {
    SCOPED_TRACE(static_cast<int>(order));
    World w;
    PhysicsWorld& p = PhysicsWorld::install(w);
    std::vector<int> pieces(kSide * kSide);
    std::iota(pieces.begin(), pieces.end(), 0);
    if (order == Order::Reversed) std::reverse(pieces.begin(), pieces.end());
    if (order == Order::Shuffled) std::shuffle(pieces.begin(), pieces.end(), std::mt19937(7));
    for (int i : pieces) {
      // The order a game script writes: the collider first, then its size, then its place.
      SceneObject& piece = w.createObject("Piece");
      piece.addComponent<BoxCollider>().setSize({1.8f, 0.5f, 1.8f});
      piece.transform().setPosition({static_cast<float>(i % kSide) * 2.0f, 0.0f, static_cast<float>(i / kSide) * 2.0f});
    }
    for (int i = 0; i < 4; ++i) w.frame(0.02f);

    EXPECT_LE(p.broadphaseDepth(), 2 * static_cast<int>(std::ceil(std::log2(kSide * kSide))))
        << "balanced whatever the building order";
    EXPECT_TRUE(p.raycast({20.8f, 5.0f, 20.8f}, {0.0f, -1.0f, 0.0f})) << "a piece 1.8 m wide reaches 0.8 m out";
    EXPECT_FALSE(p.raycast({21.0f, 5.0f, 21.0f}, {0.0f, -1.0f, 0.0f})) << "and no further";
  }
}

TEST_F(StillColliderTest, ColliderResizedOrScaledInPlayIsHitAtItsNewSize) {
  enum class Change { BoxSize, BoxScale, SphereRadius, SphereScale };
  for (Change change : {Change::BoxSize, Change::BoxScale, Change::SphereRadius, Change::SphereScale}) {
    SCOPED_TRACE(static_cast<int>(change));
    World w;
    PhysicsWorld& p = PhysicsWorld::install(w);
    SceneObject& o = w.createObject("Grower");
    const bool box = change == Change::BoxSize || change == Change::BoxScale;
    if (box) o.addComponent<BoxCollider>();  // 1 m wide
    if (!box) o.addComponent<SphereCollider>();  // 0.5 m radius
    w.frame(0.02f);
    ASSERT_FALSE(p.raycast({1.2f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}));
    switch (change) {
      case Change::BoxSize: o.getComponent<BoxCollider>()->setSize({3.0f, 1.0f, 3.0f}); break;
      case Change::SphereRadius: o.getComponent<SphereCollider>()->setRadius(1.5f); break;
      case Change::BoxScale:
      case Change::SphereScale: o.transform().setLocalScale(glm::vec3(3.0f)); break;
    }
    w.frame(0.02f);
    EXPECT_TRUE(p.raycast({1.2f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f})) << "three times the size now";
    EXPECT_FALSE(p.raycast({1.6f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}));
  }
}

TEST_F(StillColliderTest, AStillColliderFollowsItsParentAndItsLayer) {
  SceneObject& stage = world.createObject("Stage");
  SceneObject& floor = staticBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  floor.setParent(&stage);
  SceneObject& b = ball("Ball", {0.0f, 0.5f, 0.0f});
  for (int i = 0; i < 300 && !body(b).isSleeping(); ++i) step();
  ASSERT_TRUE(body(b).isSleeping());

  stage.transform().setPosition({0.0f, -2.0f, 0.0f});  // moves the floor under the sleeping ball
  step(60);
  EXPECT_NEAR(b.transform().position().y, -1.5f, 0.05f) << "woken, it fell onto the floor where it is now";
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
  EXPECT_NEAR(hit.point.y, -2.0f, 1e-3f);

  physics.setLayerCollision(0, 9, false);
  floor.setLayer(9);
  step(30);
  EXPECT_LT(b.transform().position().y, -2.5f) << "on a layer the ball does not touch, the floor lets it through";
}

}  // namespace
}  // namespace zq::test
