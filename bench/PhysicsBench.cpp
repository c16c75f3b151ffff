// Physics: one step with 1 000 simulated spheres on a static floor, through the engine's
// physics world and through Bullet directly with the same bodies (the engine reports its time
// as a ratio to Bullet's and its heap allocations per step); and the cost of gathering and
// delivering trigger events with 200 volumes and 50 bodies moving through them.
//
// Bullet allocates through btAlignedAlloc, which does not reach operator new: it is routed
// there with btAlignedAllocSetCustom, so the allocation counter sees Bullet's allocations too.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "PhysicsBenchSupport.h"
#include "tests/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kSpheres = 1000;
// Long enough for resting bodies to fall asleep (Bullet waits 2 s), so each run measures its
// steady state.
constexpr int kWarmUpSteps = 200;

void* bulletAlloc(std::size_t size) { return ::operator new(size); }
void bulletFree(void* p) { ::operator delete(p); }

// Before main, so every Bullet allocation of the process takes the counted path.
const bool g_bulletCounted = [] {
  btAlignedAllocSetCustom(&bulletAlloc, &bulletFree);
  return true;
}();

// Sphere i of the grid: resting on the floor (top at y = 0), 1.5 m apart.
btVector3 spherePosition(int i) {
  const int side = 32;
  return {static_cast<float>(i % side) * 1.5f - 24.0f, 0.5f, static_cast<float>(i / side) * 1.5f - 24.0f};
}

using zq::bench::secondsPerIteration;

std::string sphereWorkload(const benchmark::State& state) { return "spheres/" + std::to_string(state.range(0)); }

// Arg: 0 keeps every sphere awake (the step does full work), 1 lets them fall asleep.
void BM_PhysicsStep_Bullet(benchmark::State& state) {
  const bool sleeping = state.range(0) != 0;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  world.setGravity(btVector3(0, -9.81f, 0));

  btBoxShape floorShape(btVector3(100.0f, 0.5f, 100.0f));
  btRigidBody floor(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &floorShape));
  floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
  floor.setFriction(0.6f);
  world.addRigidBody(&floor);

  btSphereShape sphereShape(0.5f);
  btVector3 inertia;
  sphereShape.calculateLocalInertia(1.0f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < kSpheres; ++i) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &sphereShape, inertia);
    info.m_startWorldTransform.setOrigin(spherePosition(i));
    info.m_friction = 0.6f;
    info.m_angularDamping = 0.05f;
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.1f;
    auto body = std::make_unique<btRigidBody>(info);
    if (!sleeping) body->setActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
  }
  for (int i = 0; i < kWarmUpSteps; ++i) world.stepSimulation(kStep, 0, kStep);

  const zq::test::AllocationScope allocations;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) world.stepSimulation(kStep, 0, kStep);
  zq::bench::bulletSecondsPerStep()[sphereWorkload(state)] = secondsPerIteration(start, state);
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&floor);
}
BENCHMARK(BM_PhysicsStep_Bullet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStep_Engine(benchmark::State& state) {
  const bool sleeping = state.range(0) != 0;
  zq::World world;
  zq::PhysicsWorld::install(world);
  zq::SceneObject& floor = world.createObject("Floor");
  floor.transform().setPosition({0.0f, -0.5f, 0.0f});
  floor.addComponent<zq::BoxCollider>().setSize({200.0f, 1.0f, 200.0f});
  for (int i = 0; i < kSpheres; ++i) {
    zq::SceneObject& o = world.createObject("Sphere");
    const btVector3 p = spherePosition(i);
    o.transform().setPosition({p.x(), p.y(), p.z()});
    auto& body = o.addComponent<zq::RigidBody>();
    if (!sleeping) body.setSleepThreshold(0.0f);
    o.addComponent<zq::SphereCollider>();
  }
  for (int i = 0; i < kWarmUpSteps; ++i) world.frame(kStep);

  const zq::test::AllocationScope allocations;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) world.frame(kStep);  // exactly one physics step per frame
  const double seconds = secondsPerIteration(start, state);
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
  zq::bench::reportRatio(state, sphereWorkload(state), seconds);
  state.counters["touching_pairs"] = world.service<zq::PhysicsWorld>()->touchingPairCount();
  int asleep = 0;
  for (zq::RigidBody* b : world.findObjectsOfType<zq::RigidBody>()) asleep += b->isSleeping() ? 1 : 0;
  state.counters["asleep"] = asleep;
}
BENCHMARK(BM_PhysicsStep_Engine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Counts the trigger callbacks a body receives.
struct TriggerCounter : zq::Component {
  std::uint64_t events = 0;
  void onTriggerEnter(zq::Collider&) override { ++events; }
  void onTriggerStay(zq::Collider&) override { ++events; }
  void onTriggerExit(zq::Collider&) override { ++events; }
};

// Moves its object along +x and wraps it back to the start of its lane.
struct LaneRunner : zq::Component {
  void physicsStep() override {
    const glm::vec3 p = transform().position();
    if (p.x > 42.0f) transform().setPosition({p.x - 44.0f, p.y, p.z});
  }
};

void BM_ContactEvents(benchmark::State& state) {
  zq::World world;
  zq::PhysicsWorld::install(world);
  // 200 volumes: 10 lanes of 20, 2 m apart along x.
  for (int lane = 0; lane < 10; ++lane) {
    for (int k = 0; k < 20; ++k) {
      zq::SceneObject& v = world.createObject("Volume");
      v.transform().setPosition({static_cast<float>(k) * 2.0f, 0.0f, static_cast<float>(lane) * 3.0f});
      auto& box = v.addComponent<zq::BoxCollider>();
      box.setSize({1.5f, 1.5f, 1.5f});
      box.setTrigger(true);
    }
  }
  // 50 bodies: 5 per lane, 8 m apart, at 5 m/s.
  std::vector<TriggerCounter*> counters;
  for (int lane = 0; lane < 10; ++lane) {
    for (int k = 0; k < 5; ++k) {
      zq::SceneObject& b = world.createObject("Runner");
      b.transform().setPosition({static_cast<float>(k) * 8.0f, 0.0f, static_cast<float>(lane) * 3.0f});
      auto& body = b.addComponent<zq::RigidBody>();
      body.setUseGravity(false);
      body.setSleepThreshold(0.0f);
      body.setVelocity({5.0f, 0.0f, 0.0f});
      b.addComponent<zq::SphereCollider>().setRadius(0.4f);
      b.addComponent<LaneRunner>();
      counters.push_back(&b.addComponent<TriggerCounter>());
    }
  }
  for (int i = 0; i < kWarmUpSteps; ++i) world.frame(kStep);

  std::uint64_t eventsBefore = 0;
  for (const TriggerCounter* c : counters) eventsBefore += c->events;
  const zq::test::AllocationScope allocations;
  for (auto _ : state) world.frame(kStep);
  std::uint64_t events = 0;
  for (const TriggerCounter* c : counters) events += c->events;
  state.counters["events_per_step"] =
      benchmark::Counter(static_cast<double>(events - eventsBefore), benchmark::Counter::kAvgIterations);
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ContactEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
