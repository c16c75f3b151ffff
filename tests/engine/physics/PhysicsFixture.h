// A world with physics installed, objects made in code, and a listener that records every
// contact callback it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace zq::test {

// Entries are appended as callbacks arrive, so their order is the order of events. Names are held
// as strings, so an entry can still be read after the other object is destroyed.
struct ContactLog : Component {
  struct Entry {
    std::string event;  // "triggerEnter", "collisionStay", "hit", ...
    std::string other;  // the other object's name
  };
  std::vector<Entry> entries;
  Collision lastCollision;
  // Stays default-constructed until the first collisionEnter arrives, so check the count before
  // reading it.
  Collision firstEnter;
  CharacterHit lastHit;
  std::vector<CharacterHit> characterHits;

  // Matches the exact event text, so a misspelt name gives 0 rather than an error.
  int count(const std::string& event) const {
    int n = 0;
    for (const Entry& e : entries) n += e.event == event ? 1 : 0;
    return n;
  }
  void add(const char* event, const Collider& other) { entries.push_back({event, other.object().name()}); }
  void onTriggerEnter(Collider& other) override { add("triggerEnter", other); }
  void onTriggerStay(Collider& other) override { add("triggerStay", other); }
  void onTriggerExit(Collider& other) override { add("triggerExit", other); }
  void onCollisionEnter(const Collision& c) override {
    // The test must run before add() below: once the entry is in the list the count is at least 1
    // and firstEnter would never be filled.
    if (count("collisionEnter") == 0) firstEnter = c;
    lastCollision = c;
    add("collisionEnter", *c.otherCollider);
  }
  void onCollisionStay(const Collision& c) override {
    lastCollision = c;
    add("collisionStay", *c.otherCollider);
  }
  void onCollisionExit(const Collision& c) override {
    lastCollision = c;
    add("collisionExit", *c.otherCollider);
  }
  void onCharacterHit(const CharacterHit& h) override {
    lastHit = h;
    characterHits.push_back(h);
    // A hit may carry no object; it is then logged under an empty name, so it still counts as a
    // "hit".
    entries.push_back({"hit", h.object() ? h.object()->name() : ""});
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(PhysicsWorld::install(world)) {}

  /// Runs `steps` frames of exactly one physics step each.
  void step(int steps = 1) {
    // The 0.02 s frame is what makes one frame one physics step; expected values in the tests,
    // such as 1 m/s moving a body 0.02 m, depend on it.
    for (int i = 0; i < steps; ++i) world.frame(0.02f);
  }

  SceneObject& staticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>().setSize(size);
    return o;
  }
  SceneObject& triggerBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    return o;
  }
  /// A simulated sphere; `gravity` false keeps it floating.
  SceneObject& ball(const std::string& name, const glm::vec3& position, float mass = 1.0f, bool gravity = true,
                    float radius = 0.5f) {
    SceneObject& o = world.createObject(name);
    o.transform().setPosition(position);
    auto& body = o.addComponent<RigidBody>();
    body.setMass(mass);
    body.setUseGravity(gravity);
    body.setAngularDrag(0.0f);
    o.addComponent<SphereCollider>().setRadius(radius);
    return o;
  }
  // The object must carry a RigidBody, as those from ball() do; the pointer is dereferenced
  // unchecked.
  static RigidBody& body(SceneObject& o) { return *o.getComponent<RigidBody>(); }

  // Members are built in this order and destroyed in reverse: the log capture outlives the world,
  // and the world exists before the constructor installs physics into it.
  LogCapture logs;
  World world;
  PhysicsWorld& physics;
};

}  // namespace zq::test
