/*
 * Checks how bodies move: pushes, gravity, drag, teleports, kinematic motion, explosions, and
 * colliders changing hands between a body and the static world. Tests set a state, run a known
 * number of 0.02 s steps and compare with values worked out by hand, so many expected numbers hold
 * for that step length alone. Velocities and pushes are given before a step and take effect in it,
 * which is why the order of set, step and read matters.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace zq::test {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, ForceModesChangeVelocityOverTheNextStep) {
  struct Case {
    ForceMode mode;
    float expected;  // velocity change (m/s) from a push of 10 on 2 kg over one 0.02 s step
  };
  // The four modes differ in whether mass and time count: 10 / 2 * 0.02 = 0.1 m/s, 10 * 0.02 =
  // 0.2, 10 / 2 = 5, and 10 unchanged.
  const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                        {ForceMode::Acceleration, 10.0f * 0.02f},
                        {ForceMode::Impulse, 10.0f / 2.0f},
                        {ForceMode::VelocityChange, 10.0f}};
  float x = 0.0f;
  for (const Case& c : cases) {
    // Balls from earlier cases stay in the world, so each new one starts 5 m further along to keep
    // them from touching.
    SceneObject& o = ball("Ball", {x += 5.0f, 10.0f, 0.0f}, 2.0f, false);
    body(o).setVelocity({0.0f, 0.0f, 1.0f});
    body(o).addForce({10.0f, 0.0f, 0.0f}, c.mode);
    EXPECT_FLOAT_EQ(body(o).velocity().x, 0.0f) << "a push waits for the step";
    step();
    EXPECT_NEAR(body(o).velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
    // The sideways push must add to the velocity the body already had, not replace it.
    EXPECT_NEAR(body(o).velocity().z, 1.0f, 1e-5f);
    step();
    EXPECT_NEAR(body(o).velocity().x, c.expected, 1e-5f) << "a push lasts one step";
  }
}

TEST_F(RigidBodyTest, FallsUnderGravityAndWritesItsPoseBack) {
  SceneObject& o = ball("Ball", {0.0f, 100.0f, 0.0f});
  step(50);  // one second
  // 50 steps each add 9.81 * 0.02 m/s. The drop checked below is 9.81 * 0.0004 * 1275 = about
  // 5.003 m, a little more than the exact 4.905 m, because the velocity is updated before the
  // position.
  EXPECT_NEAR(body(o).velocity().y, -9.81f, 1e-3f);
  // Semi-implicit Euler: y drops by g dt^2 (1 + 2 + ... + 50).
  EXPECT_NEAR(o.transform().position().y, 100.0f - 9.81f * 0.0004f * (50.0f * 51.0f / 2.0f), 1e-3f);
  EXPECT_FLOAT_EQ(o.transform().position().x, 0.0f);
}

TEST_F(RigidBodyTest, DragScalesTheVelocityEachStep) {
  struct Case {
    float drag;
    float expected;  // from 10 m/s after one step
  };
  // The expected speed is 10 * (1 - drag * 0.02), held at zero: drag 5 leaves 90 %, drag 50 leaves
  // nothing, and drag 200 would give a factor of -3, which must stop the body rather than reverse
  // it.
  const Case cases[] = {{0.0f, 10.0f}, {5.0f, 9.0f}, {50.0f, 0.0f}, {200.0f, 0.0f}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SceneObject& o = ball("Ball", {x += 5.0f, 10.0f, 0.0f}, 1.0f, false);
    body(o).setDrag(c.drag);
    body(o).setVelocity({10.0f, 0.0f, 0.0f});
    step();
    EXPECT_NEAR(body(o).velocity().x, c.expected, 1e-4f) << c.drag;
  }
}

TEST_F(RigidBodyTest, ScriptMovingTheTransformTeleportsTheBody) {
  SceneObject& o = ball("Ball", {0.0f, 10.0f, 0.0f}, 1.0f, false);
  body(o).setVelocity({1.0f, 0.0f, 0.0f});
  step();
  // The first step has written the body's own pose to the transform; a position set after that
  // must win over it. The next step then adds 1 m/s * 0.02 s, hence 50.02.
  o.transform().setPosition({50.0f, 3.0f, 0.0f});
  step();
  EXPECT_NEAR(o.transform().position().x, 50.02f, 1e-4f) << "teleported, and the velocity kept";
  EXPECT_NEAR(o.transform().position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(body(o).velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidBodyTest, KinematicPlatformMovedByItsTransformCarriesABall) {
  SceneObject& platform = staticBox("Platform", {0.0f, 0.0f, 0.0f}, {4.0f, 0.5f, 4.0f});
  // Added after the box collider already exists, so the collider has to move from the static world
  // to this body.
  RigidBody& lift = platform.addComponent<RigidBody>();
  lift.setKinematic(true);
  // The platform's top is at 0.25, so a ball of radius 0.5 starts at its resting height, 0.75.
  SceneObject& b = ball("Ball", {0.0f, 0.75f, 0.0f});
  step(20);  // settle
  const float restY = b.transform().position().y;
  EXPECT_NEAR(restY, 0.75f, 0.05f);

  // Up 1 m over one second, then 1 m along +X over one second.
  for (int i = 1; i <= 50; ++i) {
    // 0.02 m a step is 1 m/s, the speed the lift must report. Counting from 1 makes the last
    // position exactly the full metre.
    platform.transform().setPosition({0.0f, 0.02f * static_cast<float>(i), 0.0f});
    step();
  }
  EXPECT_NEAR(b.transform().position().y, restY + 1.0f, 0.05f) << "lifted with the platform";
  EXPECT_NEAR(lift.velocity().y, 1.0f, 1e-3f) << "the kinematic body reports the speed it was moved at";
  for (int i = 1; i <= 50; ++i) {
    platform.transform().setPosition({0.02f * static_cast<float>(i), 1.0f, 0.0f});
    step();
  }
  // A loose bound, as the ball may roll and lag behind. The 4 m platform ends up spanning x -1 to
  // 3, so even a ball that lags far behind is still above it.
  EXPECT_GT(b.transform().position().x, 0.2f) << "friction with the moving platform drags the ball along";
  EXPECT_NEAR(b.transform().position().y, restY + 1.0f, 0.05f) << "and it is still on top";
}

TEST_F(RigidBodyTest, ExplosionPushesAwayWithFallOffAndLift) {
  SceneObject& near = ball("Near", {2.0f, 0.0f, 0.0f}, 1.0f, false);
  SceneObject& far = ball("Far", {-4.0f, 0.0f, 0.0f}, 1.0f, false);
  SceneObject& out = ball("Out", {0.0f, 0.0f, 20.0f}, 1.0f, false);
  for (SceneObject* o : {&near, &far, &out}) {
    // The push falls off linearly with the distance to the ball's surface: 1.5 m leaves 85 % for
    // the near ball, 3.5 m leaves 65 % for the far one, and 19.5 m is past the 10 m radius. With 1
    // kg balls the impulse equals the speed gained.
    body(*o).addExplosionForce(10.0f, {0.0f, 0.0f, 0.0f}, 10.0f, 1.0f, ForceMode::Impulse);
  }
  step();
  const glm::vec3 vn = body(near).velocity();
  const glm::vec3 vf = body(far).velocity();
  EXPECT_GT(vn.x, 0.0f);
  EXPECT_LT(vf.x, 0.0f);
  EXPECT_GT(vn.y, 0.0f) << "the upward modifier lifts";
  EXPECT_GT(glm::length(vn), glm::length(vf)) << "closer is pushed harder";
  // Distance to the bounds: 1.5 m of 10 gives 85 % of 10 N s on 1 kg.
  EXPECT_NEAR(glm::length(vn), 8.5f, 1e-3f);
  EXPECT_EQ(body(out).velocity(), glm::vec3(0.0f)) << "out of reach";
}

TEST_F(RigidBodyTest, ChildCollidersFormOneBody) {
  SceneObject& root = world.createObject("Dumbbell");
  root.transform().setPosition({0.0f, 5.0f, 0.0f});
  // The root has a body but no collider of its own; the spheres on its children must attach to it.
  root.addComponent<RigidBody>().setUseGravity(false);
  for (float x : {-1.0f, 1.0f}) {
    SceneObject& end = world.createObject("End", &root);
    end.transform().setLocalPosition({x, 0.0f, 0.0f});
    end.addComponent<SphereCollider>().setRadius(0.25f);
  }
  EXPECT_EQ(physics.bodyCount(), 1);
  EXPECT_EQ(physics.colliderCount(), 2);
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({1.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
  // A hit names both levels: the rigidbody is the root's, while the object is the child that owns
  // the sphere.
  EXPECT_EQ(hit.rigidbody.get(), root.getComponent<RigidBody>());
  EXPECT_EQ(hit.object()->name(), "End");
  EXPECT_NEAR(hit.point.y, 5.25f, 1e-3f);

  // Removing the body leaves the two colliders static where they are.
  world.destroy(*root.getComponent<RigidBody>());
  step(2);  // destroyed at the end of the first frame, re-homed before the next step
  EXPECT_EQ(physics.bodyCount(), 0);
  EXPECT_EQ(physics.colliderCount(), 2);
  // Aims at the other end, which must still be at x = -1 and now belong to no body.
  ASSERT_TRUE(physics.raycast({-1.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
}

TEST_F(RigidBodyTest, SwitchingFromKinematicLetsTheBodyFall) {
  SceneObject& brick = ball("Brick", {0.0f, 5.0f, 0.0f});
  body(brick).setKinematic(true);
  step(10);
  EXPECT_FLOAT_EQ(brick.transform().position().y, 5.0f);
  // Pushed while still kinematic, the impulse must be dropped, not stored: were it kept, the 1 kg
  // ball would leave at 100 m/s in X once switched, and the last check would fail.
  body(brick).addForce({100.0f, 0.0f, 0.0f}, ForceMode::Impulse);  // nothing pushes a kinematic body
  body(brick).setKinematic(false);
  step(10);
  // Ten steps of gravity drop it 9.81 * 0.0004 * 55 = about 0.22 m, to 4.78.
  EXPECT_LT(brick.transform().position().y, 4.9f);
  EXPECT_FLOAT_EQ(body(brick).velocity().x, 0.0f);
}

}  // namespace
}  // namespace zq::test
