// Physics on a course-shaped scene: 2 400 static track pieces in 12 lanes, 300 pickup triggers,
// 40 kinematic traps moved every step, 8 crates asleep on the track and one ball pushed along
// its lane. One physics step, through the engine with the scene built by the scene loader
// (Loaded) and by code in the order a game script writes it (Scripted: each collider added,
// then sized, then placed), and through Bullet directly with the same objects: with Bullet's
// defaults (tuned:0), and tuned as the engine runs it (tuned:1: only awake objects get new
// bounds each step, so the track and the pickups cost nothing while they stand still). The
// engine runs report their ratio to each, the depth of the broadphase tree and allocations
// per step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsBenchSupport.h"
#include "tests/support/AllocationCounter.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"

namespace {

using nlohmann::json;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 200;  // the crates fall asleep (Bullet waits 2 s)
std::string workload(bool tuned) { return tuned ? "course/tuned" : "course"; }

// The course, shared by all three runs.
constexpr int kLanes = 12;
constexpr int kPiecesPerLane = 200;  // 2 m each: lanes 400 m long, 2 m apart
constexpr int kPickupsPerLane = 25;  // every 16 m
constexpr int kTrapLanes = 10;       // lanes 2 to 11
constexpr int kTrapsPerLane = 4;
constexpr int kCrates = 8;  // on lane 1, beside the ball's
constexpr float kBallSpeed = 6.0f;
constexpr float kLaneEnd = 396.0f;  // the ball goes back to the start of its lane here

glm::vec3 piecePosition(int lane, int k) { return {2.0f * static_cast<float>(k), -0.25f, 2.0f * static_cast<float>(lane)}; }
glm::vec3 pickupPosition(int lane, int k) {
  return {8.0f + 16.0f * static_cast<float>(k), 0.75f, 2.0f * static_cast<float>(lane)};
}
glm::vec3 trapBase(int lane, int k) { return {50.0f + 90.0f * static_cast<float>(k), 1.5f, 2.0f * static_cast<float>(lane)}; }
float trapPhase(int lane, int k) { return 0.7f * static_cast<float>(lane) + 1.3f * static_cast<float>(k); }
/// A trap bobs up and down, touching nothing but the air above the track.
float trapHeight(const glm::vec3& base, float phase, int step) {
  return base.y + 0.5f * std::sin(2.0f * kStep * static_cast<float>(step) + phase);
}
glm::vec3 cratePosition(int k) { return {20.0f + 40.0f * static_cast<float>(k), 0.5f, 2.0f}; }
const glm::vec3 kBallStart{2.0f, 0.5f, 0.0f};
/// The push that holds the ball near its cruising speed (N, mass 1).
float ballPush(float speed) { return 4.0f * (kBallSpeed - speed); }

// ---------------------------------------------------------------- engine components

struct CourseTrap : zq::Component {
  float phase = 0.0f;
  glm::vec3 base{0.0f};
  int steps = 0;
  void start() override { base = transform().localPosition(); }  // under a root at the origin
  void physicsStep() override {
    ++steps;
    transform().setLocalPosition({base.x, trapHeight(base, phase, steps), base.z});
  }
  static void describe(zq::Describer<CourseTrap>& d) { d.field("phase", &CourseTrap::phase); }
};

struct CoursePickup : zq::Component {
  int taken = 0;
  void onTriggerEnter(zq::Collider&) override { ++taken; }
};

// The ball's script: pushed along its lane, back to the start at the end; it listens for
// trigger stays as the game's ball does for wind.
struct CourseBall : zq::Component {
  zq::RigidBody* body = nullptr;
  int staysInPickups = 0;
  void start() override { body = object().getComponent<zq::RigidBody>(); }
  void physicsStep() override {
    body->addForce({ballPush(body->velocity().x), 0.0f, 0.0f});
    const glm::vec3 p = transform().position();
    if (p.x > kLaneEnd) transform().setPosition({kBallStart.x, p.y, p.z});
  }
  void onTriggerStay(zq::Collider&) override { ++staysInPickups; }
};

void registerCourseComponents() {
  zq::ComponentRegistry& r = zq::ComponentRegistry::global();
  r.add<CourseTrap>("CourseTrap");
  r.add<CoursePickup>("CoursePickup");
  r.add<CourseBall>("CourseBall");
}

// ---------------------------------------------------------------- the course as a scene file

json vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }

std::string courseSceneText() {
  json track = json::array();
  json pickups = json::array();
  json traps = json::array();
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int k = 0; k < kPiecesPerLane; ++k) {
      track.push_back({{"name", "Piece"},
                       {"position", vec(piecePosition(lane, k))},
                       {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {2.0, 0.5, 2.0}}}}}}}});
    }
    for (int k = 0; k < kPickupsPerLane; ++k) {
      pickups.push_back({{"name", "Pickup"},
                         {"position", vec(pickupPosition(lane, k))},
                         {"components",
                          {{{"type", "SphereCollider"}, {"fields", {{"isTrigger", true}, {"radius", 0.5}}}},
                           {{"type", "CoursePickup"}}}}});
    }
  }
  for (int lane = kLanes - kTrapLanes; lane < kLanes; ++lane) {
    for (int k = 0; k < kTrapsPerLane; ++k) {
      traps.push_back({{"name", "Trap"},
                       {"position", vec(trapBase(lane, k))},
                       {"components",
                        {{{"type", "RigidBody"}, {"fields", {{"isKinematic", true}}}},
                         {{"type", "BoxCollider"}, {"fields", {{"size", {1.0, 0.5, 1.0}}}}},
                         {{"type", "CourseTrap"}, {"fields", {{"phase", trapPhase(lane, k)}}}}}}});
    }
  }
  json objects = {{{"name", "Track"}, {"children", track}},
                  {{"name", "Pickups"}, {"children", pickups}},
                  {{"name", "Traps"}, {"children", traps}}};
  for (int k = 0; k < kCrates; ++k) {
    objects.push_back({{"name", "Crate"},
                       {"position", vec(cratePosition(k))},
                       {"components", {{{"type", "RigidBody"}}, {{"type", "BoxCollider"}}}}});
  }
  objects.push_back({{"name", "Ball"},
                     {"tag", "Ball"},
                     {"position", vec(kBallStart)},
                     {"components",
                      {{{"type", "RigidBody"}, {"fields", {{"sleepThreshold", 0.0}}}},
                       {{"type", "SphereCollider"}, {"fields", {{"radius", 0.5}}}},
                       {{"type", "CourseBall"}}}}});
  return json{{"objects", objects}}.dump();
}

// ---------------------------------------------------------------- the course built by code

void buildCourseByScript(zq::World& world) {
  zq::SceneObject& track = world.createObject("Track");
  zq::SceneObject& pickups = world.createObject("Pickups");
  zq::SceneObject& traps = world.createObject("Traps");
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int k = 0; k < kPiecesPerLane; ++k) {
      zq::SceneObject& piece = world.createObject("Piece", &track);
      piece.addComponent<zq::BoxCollider>().setSize({2.0f, 0.5f, 2.0f});
      piece.transform().setPosition(piecePosition(lane, k));
    }
    for (int k = 0; k < kPickupsPerLane; ++k) {
      zq::SceneObject& pickup = world.createObject("Pickup", &pickups);
      auto& sphere = pickup.addComponent<zq::SphereCollider>();
      sphere.setTrigger(true);
      sphere.setRadius(0.5f);
      pickup.addComponent<CoursePickup>();
      pickup.transform().setPosition(pickupPosition(lane, k));
    }
  }
  for (int lane = kLanes - kTrapLanes; lane < kLanes; ++lane) {
    for (int k = 0; k < kTrapsPerLane; ++k) {
      zq::SceneObject& trap = world.createObject("Trap", &traps);
      trap.addComponent<zq::RigidBody>().setKinematic(true);
      trap.addComponent<zq::BoxCollider>().setSize({1.0f, 0.5f, 1.0f});
      trap.addComponent<CourseTrap>().phase = trapPhase(lane, k);
      trap.transform().setPosition(trapBase(lane, k));
    }
  }
  for (int k = 0; k < kCrates; ++k) {
    zq::SceneObject& crate = world.createObject("Crate");
    crate.addComponent<zq::RigidBody>();
    crate.addComponent<zq::BoxCollider>();
    crate.transform().setPosition(cratePosition(k));
  }
  zq::SceneObject& ball = world.createObject("Ball");
  ball.setTag("Ball");
  ball.addComponent<zq::RigidBody>().setSleepThreshold(0.0f);
  ball.addComponent<zq::SphereCollider>().setRadius(0.5f);
  ball.addComponent<CourseBall>();
  ball.transform().setPosition(kBallStart);
}

void runEngineCourse(benchmark::State& state, zq::World& world) {
  for (int i = 0; i < kWarmUpSteps; ++i) world.frame(kStep);
  zq::PhysicsWorld& physics = *world.service<zq::PhysicsWorld>();
  const zq::test::AllocationScope allocations;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) world.frame(kStep);  // exactly one physics step per frame
  const double seconds = zq::bench::secondsPerIteration(start, state);
  const auto allocated = static_cast<double>(allocations.count());  // before the counters allocate
  state.counters["allocs_per_step"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
  zq::bench::reportRatio(state, workload(false), seconds);
  zq::bench::reportRatio(state, workload(true), seconds, "ratio_to_tuned_bullet");
  state.counters["tree_depth"] = physics.broadphaseDepth();
  state.counters["colliders"] = physics.colliderCount();
}

void BM_CourseStep_Loaded_Engine(benchmark::State& state) {
  registerCourseComponents();
  zq::World world;
  zq::PhysicsWorld::install(world);
  world.scenes().addSceneText("Course", courseSceneText());
  if (!world.scenes().loadNow("Course")) {
    state.SkipWithError("the course scene does not load");
    return;
  }
  runEngineCourse(state, world);
}

void BM_CourseStep_Scripted_Engine(benchmark::State& state) {
  zq::World world;
  zq::PhysicsWorld::install(world);
  buildCourseByScript(world);
  runEngineCourse(state, world);
}

// ---------------------------------------------------------------- the same course in Bullet

btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// What a game on Bullet alone keeps: the world and its objects, made with Bullet's defaults.
struct BulletCourse {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btBoxShape pieceShape{btVector3(1.0f, 0.25f, 1.0f)};
  btSphereShape pickupShape{0.5f};
  btBoxShape trapShape{btVector3(0.5f, 0.25f, 0.5f)};
  btBoxShape crateShape{btVector3(0.5f, 0.5f, 0.5f)};
  btSphereShape ballShape{0.5f};
  std::vector<std::unique_ptr<btRigidBody>> bodies;  // track, traps, crates and the ball
  std::vector<std::unique_ptr<btCollisionObject>> pickups;
  std::vector<btRigidBody*> traps;
  std::vector<glm::vec3> trapBases;
  std::vector<float> trapPhases;
  btRigidBody* ball = nullptr;
  int steps = 0;
  int pickupTouches = 0;

  btRigidBody& addBody(btCollisionShape& shape, float mass, const glm::vec3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setOrigin(bt(at));
    info.m_friction = 0.6f;
    info.m_angularDamping = 0.05f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
    return *bodies.back();
  }

  explicit BulletCourse(bool tuned) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(!tuned);
    for (int lane = 0; lane < kLanes; ++lane) {
      for (int k = 0; k < kPiecesPerLane; ++k) addBody(pieceShape, 0.0f, piecePosition(lane, k));
      for (int k = 0; k < kPickupsPerLane; ++k) {
        auto pickup = std::make_unique<btCollisionObject>();
        pickup->setCollisionShape(&pickupShape);
        pickup->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(pickupPosition(lane, k))));
        pickup->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (tuned) pickup->forceActivationState(ISLAND_SLEEPING);  // still, like the track
        world.addCollisionObject(pickup.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        pickups.push_back(std::move(pickup));
      }
    }
    for (int lane = kLanes - kTrapLanes; lane < kLanes; ++lane) {
      for (int k = 0; k < kTrapsPerLane; ++k) {
        btRigidBody& trap = addBody(trapShape, 0.0f, trapBase(lane, k));
        trap.setCollisionFlags(trap.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        trap.setActivationState(DISABLE_DEACTIVATION);
        traps.push_back(&trap);
        trapBases.push_back(trapBase(lane, k));
        trapPhases.push_back(trapPhase(lane, k));
      }
    }
    for (int k = 0; k < kCrates; ++k) addBody(crateShape, 1.0f, cratePosition(k));
    ball = &addBody(ballShape, 1.0f, kBallStart);
    ball->setActivationState(DISABLE_DEACTIVATION);
  }

  ~BulletCourse() {
    for (auto& p : pickups) world.removeCollisionObject(p.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }

  // What the game does around each step: move the traps, push the ball, and after the step
  // find what touches a pickup.
  void step() {
    ++steps;
    for (std::size_t i = 0; i < traps.size(); ++i) {
      const glm::vec3& base = trapBases[i];
      const glm::vec3 at(base.x, trapHeight(base, trapPhases[i], steps), base.z);
      traps[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
    }
    ball->applyCentralForce(btVector3(ballPush(ball->getLinearVelocity().x()), 0, 0));
    if (ball->getWorldTransform().getOrigin().x() > kLaneEnd) {
      btTransform t = ball->getWorldTransform();
      t.getOrigin().setX(kBallStart.x);
      ball->setCenterOfMassTransform(t);
    }
    world.stepSimulation(kStep, 0, kStep);
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      if (manifold->getNumContacts() == 0) continue;
      const bool pickup = !manifold->getBody0()->hasContactResponse() || !manifold->getBody1()->hasContactResponse();
      pickupTouches += pickup ? 1 : 0;
    }
  }
};

int treeDepth(const btDbvtBroadphase& broadphase) {
  int depth = 0;
  for (const btDbvt& tree : broadphase.m_sets) depth = std::max(depth, btDbvt::maxdepth(tree.m_root));
  return depth;
}

void BM_CourseStep_Bullet(benchmark::State& state) {
  const bool tuned = state.range(0) != 0;
  BulletCourse course(tuned);
  for (int i = 0; i < kWarmUpSteps; ++i) course.step();
  const zq::test::AllocationScope allocations;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) course.step();
  zq::bench::bulletSecondsPerStep()[workload(tuned)] = zq::bench::secondsPerIteration(start, state);
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
  state.counters["tree_depth"] = treeDepth(course.broadphase);
}

// Bullet first, so the engine runs can report their ratio to it.
BENCHMARK(BM_CourseStep_Bullet)->ArgName("tuned")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CourseStep_Loaded_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CourseStep_Scripted_Engine)->Unit(benchmark::kMicrosecond);

}  // namespace
