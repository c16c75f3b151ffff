#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace zq::test {
namespace {

using ContinuousCollision = PhysicsTest;

// A 4 cm bullet at 300 m/s covers 6 m a step: stepped discretely it is on either side of a 2 cm
// plate but never in it. Swept, it stops at the plate and the plate's contact reaches it.
TEST_F(ContinuousCollision, AFastSmallBodyStopsAtAThinWallOnlyWhenSwept) {
  for (const bool swept : {false, true}) {
    SCOPED_TRACE(swept ? "swept" : "discrete");
    SceneObject& wall = staticBox("Plate", {0, 0, 10}, {4, 4, 0.02f});
    SceneObject& bullet = ball("Bullet", {0, 0, 0}, 0.01f, false, 0.02f);
    auto& log = bullet.addComponent<ContactLog>();
    body(bullet).setContinuousCollision(swept);
    body(bullet).setVelocity({0, 0, 300});
    step(4);

    const float z = bullet.transform().position().z;
    if (swept) {
      EXPECT_LT(z, 10.0f) << "the bullet passed the plate";
      EXPECT_GE(log.count("collisionEnter"), 1) << "the plate's contact never came";
    } else {
      EXPECT_GT(z, 10.0f) << "the fixture no longer shows the tunnelling it guards against";
      EXPECT_EQ(log.count("collisionEnter"), 0);
    }
    world.destroyImmediate(wall);
    world.destroyImmediate(bullet);
  }
}

// A sweep switched on while the body flies applies from its next step.
TEST_F(ContinuousCollision, SwitchingTheSweepOnInFlightCatchesTheNextWall) {
  staticBox("Plate", {0, 0, 20}, {4, 4, 0.02f});
  SceneObject& bullet = ball("Bullet", {0, 0, 0}, 0.01f, false, 0.02f);
  body(bullet).setVelocity({0, 0, 300});
  step(1);
  body(bullet).setContinuousCollision(true);
  step(5);
  EXPECT_LT(bullet.transform().position().z, 20.0f);
  EXPECT_EQ(logs.count(LogLevel::Error), 0u) << logs.text();
}

}  // namespace
}  // namespace zq::test
