// A small course world for the course elements' tests: the game's components registered,
// simple gate animations held in memory, and the calls that stand in for the ball's contacts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "game/GameSetup.h"
#include "tests/support/TestWorld.h"

namespace zq::test {

// A wing that answers "Open" and "Close"; tests read its state and trigger counts.
inline constexpr const char* kWing = R"({
  "clips": {"Swing": {"tracks": [{"property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]}},
  "parameters": {"Open": "trigger", "Close": "trigger", "LiftMove": "bool"},
  "states": [{"name": "Closed"}, {"name": "Open", "clip": "Swing"}, {"name": "toggelmoveRight"}, {"name": "toggelmoveLeft"}],
  "transitions": [
    {"from": "Closed", "to": "Open", "conditions": [{"trigger": "Open"}]},
    {"from": "Open", "to": "Closed", "conditions": [{"trigger": "Close"}]}
  ]})";

class CourseFixture : public ::testing::Test {
 protected:
  CourseFixture() : setup(t.world) { AnimationLibrary::of(t.world).addAnimationText("Wing", kWing); }

  Collider& collider(const char* name) { return *t.object(name).getComponent<Collider>(); }
  /// A contact with `name`'s object as another side sees it.
  Collision hitBy(const char* name, glm::vec3 relativeVelocity = glm::vec3(0.0f)) {
    Collision c;
    SceneObject& o = t.object(name);
    c.otherObject = &o;
    c.otherCollider = o.getComponent<Collider>();
    c.otherBody = o.getComponent<RigidBody>();
    c.relativeVelocity = relativeVelocity;
    c.contactCount = 1;
    return c;
  }
  Animator& animator(const char* name) { return t.component<Animator>(name); }

  TestWorld t;
  GameSetup setup;
};

}  // namespace zq::test
