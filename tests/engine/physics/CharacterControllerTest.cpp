#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace zq::test {
namespace {

// A floor with its top at y = 0 and a character standing on it at x = 0. The capsule is 2 m
// tall with radius 0.5 and skin 0.08: standing, the object sits at y = 1.08.
class CharacterControllerTest : public PhysicsTest {
 protected:
  static constexpr float kStandY = 1.08f;

  void SetUp() override {
    staticBox("Floor", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    player = &world.createObject("Player");
    player->transform().setPosition({0.0f, kStandY + 0.5f, 0.0f});
    cc = &player->addComponent<CharacterController>();
    hits = &player->addComponent<ContactLog>();
    walk({0.0f, 0.0f, 0.0f}, 10);  // land
  }

  // `moves` moves of `perMove` plus a small downward pull, one per physics step.
  void walk(const glm::vec3& perMove, int moves) {
    for (int i = 0; i < moves; ++i) {
      cc->move(perMove + glm::vec3(0.0f, -0.1f, 0.0f));
      step();
    }
  }
  glm::vec3 pos() const { return player->transform().position(); }

  SceneObject* player = nullptr;
  CharacterController* cc = nullptr;
  ContactLog* hits = nullptr;
};

TEST_F(CharacterControllerTest, LandsAndReportsGround) {
  player->transform().setPosition({0.0f, 4.0f, 0.0f});
  float vy = 0.0f;
  int airborneMoves = 0;
  for (int i = 0; i < 100; ++i) {
    vy -= 9.81f * 0.02f;  // the caller adds gravity
    const CollisionFlags flags = cc->move({0.0f, vy * 0.02f, 0.0f});
    if (!hasFlag(flags, CollisionFlags::Below)) ++airborneMoves;
    if (cc->isGrounded()) vy = 0.0f;
    step();
  }
  EXPECT_GT(airborneMoves, 10);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
  EXPECT_NEAR(pos().y, kStandY, 0.01f);
  EXPECT_EQ(hits->lastHit.object()->name(), "Floor");
  EXPECT_NEAR(hits->lastHit.normal.y, 1.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, WalksUpAStepButNotAWall) {
  staticBox("Step", {4.0f, 0.1f, 0.0f}, {4.0f, 0.2f, 4.0f});    // 0.2 high, from x = 2
  staticBox("Ledge", {4.0f, 0.25f, 8.0f}, {4.0f, 0.5f, 4.0f});  // 0.5 high, above the step offset
  walk({0.1f, 0.0f, 0.0f}, 40);
  EXPECT_GT(pos().x, 3.5f);
  EXPECT_NEAR(pos().y, 0.2f + kStandY, 0.02f) << "on top of the step";
  EXPECT_TRUE(cc->isGrounded());

  player->transform().setPosition({0.0f, kStandY, 8.0f});
  walk({0.1f, 0.0f, 0.0f}, 40);
  EXPECT_NEAR(pos().x, 2.0f - 0.5f - 0.08f, 0.02f) << "stopped a skin away from the ledge";
  EXPECT_NEAR(pos().y, kStandY, 0.02f);
}

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
  SceneObject& wall = staticBox("Wall", {2.5f, 1.5f, 0.0f}, {1.0f, 3.0f, 40.0f});  // face at x = 2
  walk({0.1f, 0.0f, 0.0f}, 30);
  EXPECT_NEAR(pos().x, 2.0f - 0.5f - 0.08f, 0.02f);
  EXPECT_TRUE(hasFlag(cc->collisionFlags(), CollisionFlags::Sides));
  EXPECT_TRUE(cc->isGrounded());
  const CharacterHit* wallHit = nullptr;
  for (const CharacterHit& h : hits->characterHits) wallHit = h.object() == &wall ? &h : wallHit;
  ASSERT_NE(wallHit, nullptr);
  EXPECT_EQ(wallHit->controller.get(), cc);
  EXPECT_NEAR(wallHit->normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(wallHit->point.x, 2.0f, 1e-2f);
  EXPECT_NEAR(wallHit->moveDirection.x, 1.0f, 1e-3f);
  EXPECT_EQ(hits->lastHit.object()->name(), "Floor") << "the down pass comes last";

  // Diagonally into the wall: the along-wall part carries on.
  const float z = pos().z;
  walk({0.1f, 0.0f, 0.1f}, 20);
  EXPECT_NEAR(pos().x, 2.0f - 0.5f - 0.08f, 0.02f);
  EXPECT_NEAR(pos().z - z, 2.0f, 0.1f);
  EXPECT_NEAR(cc->velocity().z, 5.0f, 0.5f);
}

TEST_F(CharacterControllerTest, ClimbsSlopesUpToTheSlopeLimit) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case c : {Case{25.0f, true}, Case{60.0f, false}}) {
    SCOPED_TRACE(c.degrees);
    // Rising towards +x out of the floor at x = 1.5.
    const float angle = glm::radians(c.degrees);
    SceneObject& ramp = staticBox("Ramp", {1.5f + 0.1f / std::sin(angle), 0.0f, 30.0f}, {8.0f, 0.2f, 6.0f});
    ramp.transform().setEulerAngles({0.0f, 0.0f, c.degrees});
    player->transform().setPosition({0.0f, kStandY, 30.0f});
    walk({0.0f, 0.0f, 0.0f}, 5);
    walk({0.05f, 0.0f, 0.0f}, 60);
    if (c.climbs) {
      EXPECT_GT(pos().x, 2.5f);
      EXPECT_NEAR(pos().y, kStandY + (pos().x - 1.5f) * std::tan(angle), 0.1f) << "on the ramp";
    } else {
      EXPECT_LT(pos().y, kStandY + 0.4f) << "no further than the step offset";
      EXPECT_LT(pos().x, 3.5f);
    }
    world.destroyImmediate(ramp);
  }
}

TEST_F(CharacterControllerTest, ShrinksWhileRunningToPassUnderALowCeiling) {
  staticBox("Ceiling", {4.0f, 2.0f, 0.0f}, {4.0f, 1.0f, 4.0f});  // underside at y = 1.5
  walk({0.1f, 0.0f, 0.0f}, 30);
  EXPECT_LT(pos().x, 2.0f) << "standing, the head hits the edge";
  cc->setHeight(1.0f);
  cc->setCenter({0.0f, -0.5f, 0.0f});  // feet stay where they are
  walk({0.1f, 0.0f, 0.0f}, 30);
  EXPECT_GT(pos().x, 3.0f);
  EXPECT_NEAR(pos().y, kStandY, 0.02f);
  EXPECT_EQ(cc->height(), 1.0f);
  // A jump under the ceiling stops a skin below it.
  EXPECT_TRUE(hasFlag(cc->move({0.0f, 1.0f, 0.0f}), CollisionFlags::Above));
  EXPECT_NEAR(pos().y, 1.5f - 0.08f, 0.02f);
  EXPECT_FALSE(cc->isGrounded());
}

TEST_F(CharacterControllerTest, TriggersSeeTheCharacterAndBodiesBounceOffIt) {
  SceneObject& zone = triggerBox("Ladder", {3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
  auto& zoneLog = zone.addComponent<ContactLog>();
  walk({0.1f, 0.0f, 0.0f}, 30);
  EXPECT_EQ(zoneLog.count("triggerEnter"), 1);
  EXPECT_EQ(hits->count("triggerEnter"), 1);
  EXPECT_EQ(zoneLog.entries.front().other, "Player");

  SceneObject& rolling = ball("Rolling", {pos().x, 1.0f, -4.0f}, 1.0f, false);
  body(rolling).setVelocity({0.0f, 0.0f, 5.0f});
  step(50);
  EXPECT_LT(rolling.transform().position().z, -0.5f) << "stopped by the capsule";
}


// A player object holds a kinematic body beside its controller (the shooter's player does):
// the body follows the controller's moves, adds no collider of its own, and the controller
// still lands, meets triggers and pushes nothing by itself.
TEST_F(CharacterControllerTest, AKinematicBodyBesideTheControllerRidesAlong) {
  auto& rb = player->addComponent<RigidBody>();
  rb.setKinematic(true);
  rb.setUseGravity(true);
  SceneObject& zone = triggerBox("Ladder", {3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
  auto& zoneLog = zone.addComponent<ContactLog>();
  SceneObject& crate = ball("Crate", {0.0f, 0.5f, 3.0f}, 1.0f, true);
  step(5);
  const int collidersBefore = physics.colliderCount();
  walk({0.1f, 0.0f, 0.0f}, 30);
  EXPECT_NEAR(pos().x, 3.0f, 0.02f) << "every move is carried out in full";
  EXPECT_NEAR(pos().y, kStandY, 0.01f) << "the body neither drops nor lifts the player";
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(physics.colliderCount(), collidersBefore);
  EXPECT_EQ(hits->count("triggerEnter"), 1);
  EXPECT_EQ(zoneLog.count("triggerEnter"), 1);
  EXPECT_NEAR(rb.position().x, pos().x, 0.02f) << "the body is where the controller left the object";

  // Switching gravity or kinematic each frame, as the player does, changes none of that.
  for (int i = 0; i < 20; ++i) {
    rb.setUseGravity(i % 2 == 0);
    rb.setKinematic(true);
    cc->move({0.0f, -0.1f, 0.05f});
    step();
  }
  EXPECT_NEAR(pos().y, kStandY, 0.01f);
  EXPECT_NEAR(pos().z, 1.0f, 0.02f);
  EXPECT_NEAR(crate.transform().position().z, 3.0f, 0.05f) << "nothing was shoved";
}

}  // namespace
}  // namespace zq::test
