/*
 * Feeds physics components values they cannot use and checks that each mistake gives one error
 * naming the component and object, while the rest of the world keeps simulating. A table of setups
 * covers shapes, scale, mesh indices, mass, velocity and force; separate tests cover transforms
 * that turn non-finite later and a world without physics. Healthy objects beside the bad ones show
 * that the damage does not spread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

namespace zq::test {
namespace {

using BadInputTest = PhysicsTest;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every bad input is named in one error line, and a healthy ball keeps falling beside it.
TEST_F(BadInputTest, IsReportedByNameWhileTheRestSimulates) {
  // One bad setup: make adds the faulty component to a fresh object called name, and expected is
  // text the error must contain. The lambdas capture nothing, which lets them convert to a plain
  // function pointer.
  struct Case {
    const char* name;
    void (*make)(SceneObject&);
    const char* expected;
  };
  const Case cases[] = {
      {"FlatBox",
       [](SceneObject& o) {
         o.addComponent<BoxCollider>().setSize({0.0f, 1.0f, 1.0f});
       },
       "BoxCollider on 'FlatBox': size (0, 1, 1) must be above 0"},
      {"NegativeBall", [](SceneObject& o) { o.addComponent<SphereCollider>().setRadius(-1.0f); },
       "SphereCollider on 'NegativeBall': radius -1 must be above 0"},
      {"BadCapsule", [](SceneObject& o) { o.addComponent<CapsuleCollider>().setDirection(3); },
       "CapsuleCollider on 'BadCapsule': direction 3"},
      {"Squashed",
       [](SceneObject& o) {
         o.transform().setLocalScale({1.0f, 0.0f, 1.0f});
         o.addComponent<SphereCollider>();
       },
       "SphereCollider on 'Squashed': the object's scale (1, 0, 1) flattens it"},
      {"BrokenMesh",
       [](SceneObject& o) {
         // Three vertices allow indices 0 to 2, so the 7 at position 2 is out of range.
         o.addComponent<MeshCollider>().setMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7});
       },
       "MeshCollider on 'BrokenMesh': index 2 is 7, outside the 3 vertices"},
      {"Weightless",
       [](SceneObject& o) {
         o.addComponent<SphereCollider>();
         auto& b = o.addComponent<RigidBody>();
         b.setMass(0.0f);  // refused: stays 1 kg
       },
       "RigidBody on 'Weightless': mass 0 is not valid"},
      {"NaNVelocity",
       [](SceneObject& o) {
         o.addComponent<SphereCollider>();
         o.addComponent<RigidBody>().setVelocity({kNaN, 0.0f, 0.0f});
       },
       "RigidBody on 'NaNVelocity': ignored a velocity"},
      {"NaNForce",
       [](SceneObject& o) {
         o.addComponent<SphereCollider>();
         o.addComponent<RigidBody>().addForce({0.0f, kNaN, 0.0f});
       },
       "RigidBody on 'NaNForce': ignored a force"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the counts below cover this case alone.
    logs.clear();
    SceneObject& healthy = ball("Healthy", {0.0f, 50.0f, 0.0f});
    SceneObject& bad = world.createObject(c.name);
    bad.transform().setPosition({5.0f, 10.0f, 0.0f});
    c.make(bad);
    step(5);
    EXPECT_EQ(logs.count(c.expected), 1u) << logs.text();
    // Together with the count above, this rules out a second, differently worded error for the
    // same mistake.
    EXPECT_EQ(logs.count(LogLevel::Error), 1u) << logs.text();
    // Five steps of 0.02 s drop a free ball by about 0.059 m when velocity is updated before
    // position, so 50 becomes about 49.94.
    EXPECT_LT(healthy.transform().position().y, 49.95f) << c.name;
    // The cases that add only a collider have no body to check.
    if (RigidBody* b = bad.getComponent<RigidBody>()) {
      EXPECT_TRUE(std::isfinite(b->velocity().x));
      EXPECT_LT(bad.transform().position().y, 9.95f) << "a refused value leaves a working body";
    }
    world.destroyImmediate(healthy);
    world.destroyImmediate(bad);
  }
}

TEST_F(BadInputTest, NonFiniteTransformIsPutBackAndReportedOnce) {
  SceneObject& b = ball("Drifter", {0.0f, 10.0f, 0.0f});
  SceneObject& other = ball("Other", {5.0f, 10.0f, 0.0f});
  step();
  const glm::vec3 before = b.transform().position();
  b.transform().setPosition({kNaN, 0.0f, 0.0f});
  // The bad pose is replaced on the way, so the later steps find a finite one and the error is not
  // repeated.
  step(3);
  EXPECT_EQ(logs.count("RigidBody on 'Drifter': the transform holds a position or rotation that is not a finite"), 1u)
      << logs.text();
  EXPECT_TRUE(std::isfinite(b.transform().position().x));
  EXPECT_LT(b.transform().position().y, before.y) << "back to its pose and falling again";
  // Four steps have passed by now, a drop of about 0.039 m from 10, which leaves 9.961.
  EXPECT_LT(other.transform().position().y, 9.97f);

  SceneObject& wall = staticBox("Wall", {0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});
  step();
  wall.transform().setPosition({0.0f, kNaN, 10.0f});
  step(3);
  EXPECT_EQ(logs.count("BoxCollider on 'Wall': the transform holds"), 1u);
  RaycastHit hit;
  // No floor exists here, so a ray straight down at z = 10 can hit only the wall, and only if its
  // collider kept the old pose.
  EXPECT_TRUE(physics.raycast({0.0f, 5.0f, 10.0f}, {0.0f, -1.0f, 0.0f}, hit)) << "the wall stayed where it was";
}

// Uses a bare world instead of the fixture, because the point is that PhysicsWorld::install was
// not called.
TEST(PhysicsNotInstalled, ComponentsSaySoAndStayOut) {
  LogCapture logs;
  World w;
  SceneObject& o = w.createObject("Lonely");
  o.addComponent<RigidBody>();
  o.addComponent<SphereCollider>();
  w.frame(0.02f);
  EXPECT_TRUE(logs.contains("RigidBody on 'Lonely': physics is not installed")) << logs.text();
  EXPECT_TRUE(logs.contains("SphereCollider on 'Lonely': physics is not installed")) << logs.text();
  EXPECT_FALSE(o.getComponent<RigidBody>()->inSimulation());
}

}  // namespace
}  // namespace zq::test
