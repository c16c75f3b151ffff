/*
 * Checks which contact events reach which object, in what order and with what data. ContactLog
 * components record the callbacks, and the tests step the world and compare the counts. Together
 * they follow a pair of colliders from enter through stay to exit, including sleep, disabling and
 * removal of an object in the middle of the callbacks. The last two tests look at the resulting
 * motion instead, to see layer filtering and material combination at work.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace zq::test {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, TriggerEnterStayExitOverAPassThroughAVolume) {
  // Three ways to carry a shape through the volume: the test sets the position of a kinematic
  // body, the simulation moves a body by its velocity, or a child trigger hangs below a moving
  // body. All three must give the same event sequence.
  enum class Mover { KinematicScripted, SimulatedWithVelocity, TriggerRidingOnABody };
  for (Mover mover : {Mover::KinematicScripted, Mover::SimulatedWithVelocity, Mover::TriggerRidingOnABody}) {
    SCOPED_TRACE(static_cast<int>(mover));
    World w;
    PhysicsWorld::install(w);
    SceneObject& volume = w.createObject("Volume");
    auto& box = volume.addComponent<BoxCollider>();
    box.setSize({2.0f, 2.0f, 2.0f});
    auto& volumeLog = volume.addComponent<ContactLog>();
    // Trigger vs body, or (riding) a trigger under a body through a solid volume the body misses.
    box.setTrigger(mover != Mover::TriggerRidingOnABody);

    SceneObject& ballObject = w.createObject("Ball");
    // The riding case starts at y = 3, where the body's own sphere of radius 0.25 clears the box
    // top at y = 1. The child sensor sits 3 lower, at y = 0, and passes through the middle.
    ballObject.transform().setPosition({-3.0f, mover == Mover::TriggerRidingOnABody ? 3.0f : 0.0f, 0.0f});
    auto& rb = ballObject.addComponent<RigidBody>();
    rb.setUseGravity(false);
    rb.setKinematic(mover == Mover::KinematicScripted);
    auto& ballLog = ballObject.addComponent<ContactLog>();
    SceneObject* sensor = &ballObject;
    if (mover == Mover::TriggerRidingOnABody) {
      ballObject.addComponent<SphereCollider>().setRadius(0.25f);
      sensor = &w.createObject("Sensor", &ballObject);
      sensor->transform().setLocalPosition({0.0f, -3.0f, 0.0f});
    }
    auto& sphere = sensor->addComponent<SphereCollider>();
    sphere.setTrigger(mover == Mover::TriggerRidingOnABody);
    rb.setVelocity({5.0f, 0.0f, 0.0f});  // 0.1 m per step; overlap while |x| < 1.5

    for (int i = 1; i <= 60; ++i) {
      if (mover == Mover::KinematicScripted) ballObject.transform().setPosition({-3.0f + 0.1f * i, 0.0f, 0.0f});
      w.frame(0.02f);
    }
    // The ball's log sits on the body's object even when the sensor is a child, so this also
    // checks that a child collider's events reach the object with the body.
    for (const ContactLog* log : {&volumeLog, &ballLog}) {
      EXPECT_EQ(log->count("triggerEnter"), 1);
      EXPECT_EQ(log->count("triggerExit"), 1);
      // The overlap runs from x = -1.5 to 1.5, which is 30 steps of 0.1 m: one enter and about 29
      // stays. The tolerance covers the steps at the two edges.
      EXPECT_NEAR(log->count("triggerStay"), 29, 2) << "a stay every step inside";
      ASSERT_FALSE(log->entries.empty());
      EXPECT_EQ(log->entries.front().event, "triggerEnter");
      EXPECT_EQ(log->entries.back().event, "triggerExit");
    }
    EXPECT_EQ(volumeLog.entries.front().other, sensor->name()) << "the trigger callback passes the other collider";
    EXPECT_EQ(ballLog.entries.front().other, "Volume");
    EXPECT_EQ(volumeLog.count("collisionEnter") + ballLog.count("collisionEnter"), 0);
  }
}

TEST_F(ContactTest, CollisionEnterCarriesTagNormalAndImpactSpeed) {
  SceneObject& floor = staticBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  floor.setTag("Ground");
  auto& floorLog = floor.addComponent<ContactLog>();
  SceneObject& b = ball("Ball", {0.0f, 2.5f, 0.0f});  // 2 m above the floor
  b.setTag("Ball");
  auto& ballLog = b.addComponent<ContactLog>();
  float speedBefore = 0.0f;
  // Falling 2 m takes about 0.64 s, or 32 steps; the cap of 60 ends the loop if no contact ever
  // comes. The speed is read before each step, so after the loop it holds the last value before
  // the impact.
  for (int i = 0; i < 60 && ballLog.count("collisionEnter") == 0; ++i) {
    speedBefore = -body(b).velocity().y;
    step();
  }
  ASSERT_EQ(ballLog.count("collisionEnter"), 1);
  const Collision& hit = ballLog.firstEnter;
  EXPECT_EQ(hit.tag(), "Ground");
  EXPECT_EQ(hit.object(), &floor);
  // The floor has only a collider, so there is no other body to report.
  EXPECT_EQ(hit.otherBody.get(), nullptr);
  ASSERT_GE(hit.contactCount, 1);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the floor towards the ball";
  EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
  // The speed it hit at, not what the solver left: about sqrt(2 g h).
  EXPECT_NEAR(hit.relativeSpeed(), speedBefore + 9.81f * 0.02f, 0.05f);
  // The square root of 2 * 9.81 * 2 is about 6.26 m/s.
  EXPECT_NEAR(hit.relativeSpeed(), std::sqrt(2.0f * 9.81f * 2.0f), 0.3f);
  EXPECT_GT(hit.relativeVelocity.y, 0.0f) << "the floor's velocity relative to the falling ball points up";

  ASSERT_EQ(floorLog.count("collisionEnter"), 1);
  EXPECT_EQ(floorLog.firstEnter.tag(), "Ball");
  EXPECT_EQ(floorLog.firstEnter.otherBody.get(), &body(b));
  EXPECT_NEAR(floorLog.firstEnter.contacts[0].normal.y, -1.0f, 1e-3f);

  step(10);
  EXPECT_GE(ballLog.count("collisionStay"), 9) << "resting contact stays every step";
  // Moving the ball away by hand ends the contact, and the exit that follows carries no contact
  // points.
  b.transform().setPosition({0.0f, 5.0f, 0.0f});
  step();
  EXPECT_EQ(ballLog.count("collisionExit"), 1);
  EXPECT_EQ(floorLog.count("collisionExit"), 1);
  EXPECT_EQ(ballLog.lastCollision.contactCount, 0);
}

// Deactivates or destroys (at the end of the frame, or at once) whatever touches its trigger.
struct Remover : Component {
  enum class Action { Deactivate, Destroy, DestroyNow };
  Action action = Action::Deactivate;
  int enters = 0;
  void onTriggerEnter(Collider& other) override {
    // Counted before acting, so the number includes the enter whose object is removed.
    ++enters;
    switch (action) {
      // The three actions differ in timing: the object is switched off, marked for removal at the
      // end of the frame, or gone before the next callback runs.
      case Action::Deactivate: other.object().setActive(false); break;
      case Action::Destroy: world().destroy(other.object()); break;
      case Action::DestroyNow: world().destroyImmediate(other.object()); break;
    }
  }
};

// Counts trigger enters into a number that outlives the object.
struct EnterWitness : Component {
  // Has to be set before the first step, as the callback writes through it without a check.
  int* enters = nullptr;
  void onTriggerEnter(Collider&) override { ++*enters; }
};

TEST_F(ContactTest, EachSideGetsTheEventThatWasDueWhateverTheOtherSideDoes) {
  using Action = Remover::Action;
  // The remover's side is called first when its volume was made first.
  for (bool volumeFirst : {true, false}) {
    // Every action runs with both creation orders, six worlds in all, since the outcome depends on
    // whose callback runs first.
    for (Action action : {Action::Deactivate, Action::Destroy, Action::DestroyNow}) {
      SCOPED_TRACE(testing::Message() << "volume first " << volumeFirst << ", action " << static_cast<int>(action));
      World w;
      PhysicsWorld::install(w);
      int ballEnters = 0;
      // These references become empty when their object is destroyed, so the check below can ask
      // about balls that no longer exist.
      std::vector<Ref<SceneObject>> balls;
      auto makeBalls = [&] {
        for (int i = 0; i < 3; ++i) {
          SceneObject& b = w.createObject("Ball" + std::to_string(i));
          // The balls stand at x = -1, 0 and 1 with radius 0.3, all inside the volume but 0.4
          // apart, so they do not touch one another.
          b.transform().setPosition({static_cast<float>(i) - 1.0f, 0.0f, 0.0f});
          b.addComponent<RigidBody>().setUseGravity(false);
          b.addComponent<SphereCollider>().setRadius(0.3f);
          b.addComponent<EnterWitness>().enters = &ballEnters;
          balls.emplace_back(&b);
        }
      };
      if (!volumeFirst) makeBalls();
      SceneObject& volume = w.createObject("Volume");
      auto& box = volume.addComponent<BoxCollider>();
      box.setSize({4.0f, 4.0f, 4.0f});
      box.setTrigger(true);
      auto& remover = volume.addComponent<Remover>();
      remover.action = action;
      // Added after the remover, so it sees each enter once the remover has acted. With DestroyNow
      // the collider is gone by then and this log gets nothing.
      auto& volumeLog = volume.addComponent<ContactLog>();
      if (volumeFirst) makeBalls();
      w.frame(0.02f);
      w.frame(0.02f);

      EXPECT_EQ(remover.enters, 3);
      // A component beside the remover acts too, unless what it would be handed is gone.
      EXPECT_EQ(volumeLog.count("triggerEnter"), action == Action::DestroyNow ? 0 : 3);
      if (action == Action::Deactivate) {
        EXPECT_EQ(ballEnters, 3) << "a side only deactivated still gets the event that was due";
        EXPECT_EQ(volumeLog.count("triggerExit"), 3) << "deactivated colliders leave with an exit";
      } else {
        // This holds for both ways of destroying: a ball only marked for removal is skipped as
        // well, although the volume's own log was still handed its collider.
        EXPECT_EQ(ballEnters, volumeFirst ? 0 : 3) << "a side destroyed before its turn is skipped";
        for (const auto& b : balls) EXPECT_TRUE(b.empty());
        EXPECT_EQ(volumeLog.count("triggerExit"), 0) << "a destroyed collider is dropped, not handed out";
      }
      EXPECT_EQ(w.service<PhysicsWorld>()->touchingPairCount(), 0);
    }
  }
}

TEST_F(ContactTest, ASleepingPairKeepsItsStateUntilABodyWakes) {
  staticBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  SceneObject& b = ball("Ball", {0.0f, 0.5f, 0.0f});
  auto& log = b.addComponent<ContactLog>();
  // The loop gives the ball up to 300 steps, or 6 s, to settle and fall asleep.
  for (int i = 0; i < 300 && !body(b).isSleeping(); ++i) step();
  ASSERT_TRUE(body(b).isSleeping());
  const int stays = log.count("collisionStay");
  step(20);
  EXPECT_EQ(log.count("collisionStay"), stays) << "a sleeping pair sends nothing";
  EXPECT_EQ(log.count("collisionExit"), 0) << "nor does it end";
  EXPECT_EQ(physics.touchingPairCount(), 1);

  body(b).wakeUp();
  step();
  // Exactly one awake step has run, hence one more stay; the enter count below must remain 1,
  // since waking does not begin a new contact.
  EXPECT_EQ(log.count("collisionStay"), stays + 1) << "awake again, the same pair stays";
  EXPECT_EQ(log.count("collisionEnter"), 1);
  body(b).setVelocity({0.0f, 5.0f, 0.0f});
  step(5);
  EXPECT_EQ(log.count("collisionExit"), 1);
  EXPECT_EQ(physics.touchingPairCount(), 0);
}

TEST_F(ContactTest, DisabledColliderLeavesAndReturnsWithEnter) {
  SceneObject& volume = triggerBox("Volume", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
  auto& log = volume.addComponent<ContactLog>();
  // Made without gravity, so the ball stays inside the volume and only the collider switch can
  // change the contact.
  SceneObject& b = ball("Ball", {0.0f, 0.0f, 0.0f}, 1.0f, false);
  step(2);
  EXPECT_EQ(log.count("triggerEnter"), 1);
  // Switching the collider off counts as leaving the volume: the next step sends the exit, and
  // switching it on again sends a second enter although nothing moved.
  b.getComponent<SphereCollider>()->setEnabled(false);
  step();
  EXPECT_EQ(log.count("triggerExit"), 1);
  b.getComponent<SphereCollider>()->setEnabled(true);
  step();
  EXPECT_EQ(log.count("triggerEnter"), 2);
}

TEST_F(ContactTest, LayerMatrixKeepsLayersApart) {
  staticBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).setLayer(9);
  SceneObject& ghost = ball("Ghost", {0.0f, 1.0f, 0.0f});
  ghost.setLayer(8);
  SceneObject& solid = ball("Solid", {3.0f, 1.0f, 0.0f});
  physics.setLayerCollision(8, 9, false);
  // Asked with the layers swapped, to show that the setting applies in both directions.
  EXPECT_FALSE(physics.layersCollide(9, 8));
  step(50);
  // After 50 steps, or 1 s, free fall covers about 4.9 m, well past the floor.
  EXPECT_LT(ghost.transform().position().y, -1.0f) << "falls through";
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f) << "rests on the floor";
}

TEST_F(ContactTest, MaterialsSetFrictionAndBounce) {
  SceneObject& floor = staticBox("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
  // The second number is the friction, the third the bounce.
  floor.getComponent<BoxCollider>()->setMaterial({"Rubber", 0.6f, 1.0f});
  SceneObject& bouncy = ball("Bouncy", {0.0f, 2.5f, 0.0f});
  SceneObject& dull = ball("Dull", {5.0f, 2.5f, 0.0f});
  // The last argument sets how the bounce is combined. Average would give 0.5 against the rubber
  // floor, while Minimum gives 0.
  dull.getComponent<SphereCollider>()->setMaterial(
      {"Clay", 0.6f, 0.0f, MaterialCombine::Average, MaterialCombine::Minimum});
  float bouncyPeak = 0.0f;
  float dullPeak = 0.0f;
  step(40);  // both have landed
  for (int i = 0; i < 40; ++i) {
    step();
    bouncyPeak = std::max(bouncyPeak, bouncy.transform().position().y);
    dullPeak = std::max(dullPeak, dull.transform().position().y);
  }
  // A bounce of 0.5 returns half the speed and so a quarter of the 2 m drop: 0.5 m above the
  // resting height of 0.5, a peak near 1.0.
  EXPECT_GT(bouncyPeak, 0.8f) << "Average of 1 and 0: bounces back about a quarter of the drop";
  EXPECT_LT(bouncyPeak, 1.3f);
  EXPECT_LT(dullPeak, 0.6f) << "Minimum wins over Average: the clay's 0";
  EXPECT_EQ(dull.getComponent<SphereCollider>()->material().name, "Clay");
  EXPECT_TRUE(dull.getComponent<SphereCollider>()->hasSharedMaterial());
  // The bouncy ball was never given a material, so its bounce of 0 is the default.
  EXPECT_FALSE(bouncy.getComponent<SphereCollider>()->hasSharedMaterial());
}

}  // namespace
}  // namespace zq::test
