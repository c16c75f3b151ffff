/*
 * Loads physics components from JSON scene text and checks both the values they end up with and
 * how they then behave. One test reads a full scene back through the components' getters and then
 * runs it, so a field that was stored but not applied can show up in the motion. The other shows
 * that an unknown material key stops the load. A bad mass, by contrast, is reported in the log and
 * the body is simulated anyway.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace zq::test {
namespace {

TEST(PhysicsSceneData, ComponentsReadTheirFieldsFromScenes) {
  TestWorld t;
  PhysicsWorld::install(t.world);
  // Floor and Zone give no position and so share the default one, with the ball starting above
  // them. The floor's box is 1 m thick and centred at -0.5, which puts its top at 0. Zone lies in
  // the ball's path, so the ball can reach the floor only if isTrigger is honoured. Weightless, at
  // x = 5, is also over the 20 m floor.
  t.load(R"({"objects": [
    {"name": "Ball", "tag": "Ball", "position": [0, 5, 0], "components": [
      {"type": "RigidBody", "fields": {"mass": 2.5, "drag": 0.5, "angularDrag": 0.1, "useGravity": true,
                                       "isKinematic": false, "freezeRotation": true, "maxAngularVelocity": 20,
                                       "sleepThreshold": 0, "continuousCollision": true}},
      {"type": "SphereCollider", "fields": {"radius": 0.25, "center": [0, 0.1, 0],
                                            "material": {"name": "Rubber", "friction": 0.9, "bounciness": 0.4,
                                                         "bounceCombine": "Maximum"}}}]},
    {"name": "Floor", "components": [
      {"type": "BoxCollider", "fields": {"size": [20, 1, 20], "center": [0, -0.5, 0]}},
      {"type": "MeshCollider", "fields": {"vertices": [[5, 0, 5], [6, 0, 5], [5, 0, 6]], "indices": [0, 2, 1]}}]},
    {"name": "Zone", "components": [
      {"type": "CapsuleCollider", "fields": {"radius": 1, "height": 4, "direction": 2, "isTrigger": true}}]},
    {"name": "Weightless", "position": [5, 5, 0], "components": [
      {"type": "RigidBody", "fields": {"mass": 0}}, {"type": "SphereCollider"}]},
    {"name": "Player", "position": [10, 1.08, 0], "components": [
      {"type": "CharacterController", "fields": {"height": 1.8, "radius": 0.4, "slopeLimit": 50,
                                                 "stepOffset": 0.4, "skinWidth": 0.05, "minMoveDistance": 0}}]}
  ]})");
  auto& body = t.component<RigidBody>("Ball");
  EXPECT_FLOAT_EQ(body.mass(), 2.5f);
  EXPECT_FLOAT_EQ(body.drag(), 0.5f);
  EXPECT_FLOAT_EQ(body.angularDrag(), 0.1f);
  EXPECT_TRUE(body.freezeRotation());
  EXPECT_FLOAT_EQ(body.maxAngularVelocity(), 20.0f);
  EXPECT_TRUE(body.continuousCollision());
  auto& sphere = t.component<SphereCollider>("Ball");
  EXPECT_FLOAT_EQ(sphere.radius(), 0.25f);
  EXPECT_EQ(sphere.material().name, "Rubber");
  EXPECT_FLOAT_EQ(sphere.material().bounciness, 0.4f);
  // The scene gives the combine mode as text, which must arrive as the enum value.
  EXPECT_EQ(sphere.material().bounceCombine, MaterialCombine::Maximum);
  EXPECT_EQ(t.component<CapsuleCollider>("Zone").direction(), 2);
  EXPECT_TRUE(t.component<CapsuleCollider>("Zone").isTrigger());
  EXPECT_EQ(t.component<MeshCollider>("Floor").indices().size(), 3u);
  EXPECT_FLOAT_EQ(t.component<CharacterController>("Player").stepOffset(), 0.4f);
  // Two spheres, a box, a mesh, a capsule and the character controller, which counts as a collider
  // too.
  EXPECT_EQ(t.world.service<PhysicsWorld>()->colliderCount(), 6);

  // Long enough for the ball to fall 5 m and for its bounces to die down. The resting height of
  // 0.25 - 0.1 = 0.15 holds because freezeRotation keeps the offset sphere centre straight above
  // the object; a ball that rolled would rest elsewhere.
  t.step(300);
  // The sphere's bottom (centre 0.1 above the object, radius 0.25) rests on the box's top at 0.
  EXPECT_NEAR(t.object("Ball").transform().position().y, 0.15f, 0.02f);
  // The message must name the component, the object and the value, so that the faulty entry can be
  // found in a scene.
  EXPECT_TRUE(t.logs.contains("RigidBody on 'Weightless': mass 0 is not valid for a simulated body")) << t.logs.text();
  // It starts at y = 5, so ending below 1 shows it fell like a normal body instead of hanging in
  // the air.
  EXPECT_LT(t.object("Weightless").transform().position().y, 1.0f) << "simulated as 1 kg";
}

TEST(PhysicsSceneData, BadMaterialFailsTheLoadWithTheField) {
  TestWorld t;
  PhysicsWorld::install(t.world);
  // Registered and loaded by hand because the test needs the result of loadNow: the failure has to
  // come back as false.
  t.world.scenes().addSceneText("Bad", R"({"objects": [{"name": "A", "components": [
      {"type": "BoxCollider", "fields": {"material": {"name": "Ice", "grip": 2}}}]}]})");
  EXPECT_FALSE(t.world.scenes().loadNow("Bad"));
  EXPECT_TRUE(t.logs.contains("unknown key 'grip'")) << t.logs.text();
  // The key alone would not say where it stands, so the log must also name the field that holds
  // it.
  EXPECT_TRUE(t.logs.contains("material")) << t.logs.text();
}

}  // namespace
}  // namespace zq::test
