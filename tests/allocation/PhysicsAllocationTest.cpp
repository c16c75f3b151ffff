// Heap allocations of the physics step in steady play, Bullet's own included: bodies falling
// asleep and waking again, triggers entered and left, still colliders a script moves and stops
// or scales.
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <new>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/AllocationCounter.h"

namespace zq {
namespace {

// Bullet allocates through btAlignedAlloc, which does not reach operator new: route it there so
// the counter sees it. Before main, so every Bullet allocation of this program is counted.
void* bulletAlloc(std::size_t size) { return ::operator new(size); }
void bulletFree(void* p) { ::operator delete(p); }
const bool g_bulletCounted = [] {
  btAlignedAllocSetCustom(&bulletAlloc, &bulletFree);
  return true;
}();

// Every 3 s: a push that wakes the crate it sits on, which then settles and sleeps again
// (Bullet waits 2 s); a still sensor swept through a trigger for 1.5 s, then left alone; and a
// shock wave that grows and starts again.
struct Rhythm : Component {
  RigidBody* crate = nullptr;
  Transform* sensor = nullptr;
  Transform* wave = nullptr;
  int step = 0;
  void physicsStep() override {
    if (++step % 150 == 1) crate->addForce({0.0f, 3.0f, 0.0f}, ForceMode::VelocityChange);
    if (step % 150 < 75) sensor->setPosition({static_cast<float>(step % 150) * 0.08f - 3.0f, 5.0f, 0.0f});
    wave->setLocalScale(glm::vec3(1.0f + static_cast<float>(step % 150) * 0.1f));
  }
};

TEST(SteadyPhysics, SleepAndWakeTriggersAndMovedOrScaledCollidersAllocateNothingAfterWarmUp) {
  World world;
  PhysicsWorld::install(world);
  SceneObject& floor = world.createObject("Floor");
  floor.addComponent<BoxCollider>().setSize({20.0f, 1.0f, 20.0f});
  floor.transform().setPosition({0.0f, -0.5f, 0.0f});
  SceneObject& crate = world.createObject("Crate");
  auto& body = crate.addComponent<RigidBody>();
  crate.addComponent<BoxCollider>();
  crate.transform().setPosition({0.0f, 0.5f, 0.0f});
  SceneObject& volume = world.createObject("Volume");
  volume.addComponent<BoxCollider>().setTrigger(true);
  volume.transform().setPosition({0.0f, 5.0f, 0.0f});
  SceneObject& sensor = world.createObject("Sensor");
  sensor.addComponent<SphereCollider>().setRadius(0.3f);  // a still collider, moved by script
  SceneObject& wave = world.createObject("Wave");
  wave.addComponent<SphereCollider>().setTrigger(true);
  wave.addComponent<BoxCollider>().setTrigger(true);
  wave.transform().setPosition({30.0f, 0.0f, 0.0f});
  auto& rhythm = world.createObject("Rhythm").addComponent<Rhythm>();
  rhythm.crate = &body;
  rhythm.sensor = &sensor.transform();
  rhythm.wave = &wave.transform();

  for (int i = 0; i < 2 * 150; ++i) world.frame(0.02f);
  const test::AllocationScope allocations;
  int sleeps = 0;
  for (int i = 0; i < 3 * 150; ++i) {
    const bool wasSleeping = body.isSleeping();
    world.frame(0.02f);
    sleeps += body.isSleeping() && !wasSleeping ? 1 : 0;
  }
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(sleeps, 3) << "the crate fell asleep after each push";
}

}  // namespace
}  // namespace zq
