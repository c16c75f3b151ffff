#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

std::vector<std::string> g_events;

// Records its hooks, so tests can read the order the world called them in.
struct Recorder : Component {
  Recorder() = default;
  explicit Recorder(std::string l) : label(std::move(l)) {}
  std::string label = "r";
  int updates = 0;
  int physicsSteps = 0;
  void awake() override { g_events.push_back(label + ".awake"); }
  void onEnable() override { g_events.push_back(label + ".enable"); }
  void start() override { g_events.push_back(label + ".start"); }
  void update() override {
    ++updates;
    g_events.push_back(label + ".update");
  }
  void physicsStep() override { ++physicsSteps; }
  void onDisable() override { g_events.push_back(label + ".disable"); }
  void onDestroy() override { g_events.push_back(label + ".destroy"); }
};

// Spawns a Recorder on a new object during its first update.
struct Spawner : Component {
  bool spawned = false;
  void update() override {
    if (spawned) return;
    spawned = true;
    SceneObject& o = world().createObject("Spawned");
    o.addComponent<Recorder>("spawned");
  }
};

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  test::TestWorld t;
};

TEST_F(FrameOrder, PhysicsStepsPerFrameFollowDeltaAndTimeScale) {
  struct Case {
    float delta;
    float timeScale;
    int steps;
    float stepLength = 0.02f;
  };
  const Case cases[] = {{0.0f, 1.0f, 0},         {0.019f, 1.0f, 0}, {0.02f, 1.0f, 1},
                        {0.05f, 1.0f, 2},        {0.05f, 0.0f, 0},  {0.04f, 0.5f, 1},
                        {0.05f, 1.0f, 5, 0.01f}, {0.05f, 0.5f, 2, 0.01f}};
  for (const Case& c : cases) {
    World w;
    auto& r = w.createObject("R").addComponent<Recorder>();
    w.time().setTimeScale(c.timeScale);
    w.time().setPhysicsStep(c.stepLength);
    w.frame(c.delta);
    EXPECT_EQ(w.lastFramePhysicsSteps(), c.steps)
        << "delta " << c.delta << " scale " << c.timeScale << " step " << c.stepLength;
    EXPECT_EQ(r.physicsSteps, c.steps);
  }
  // The remainder carries over: two frames of 0.019 s make one step.
  World w;
  w.frame(0.019f);
  w.frame(0.019f);
  EXPECT_EQ(w.time().physicsStepCount(), 1u);
  // At time scale 0 game time stands still too.
  w.time().setTimeScale(0.0f);
  const double before = w.time().time();
  w.frame(0.5f);
  EXPECT_EQ(w.time().time(), before);
  EXPECT_EQ(w.time().physicsStepCount(), 1u);
}

TEST_F(FrameOrder, StartRunsBeforeFirstUpdateAlsoForObjectsMadeDuringAFrame) {
  World& w = t.world;
  w.createObject("Spawner").addComponent<Spawner>();
  auto& r = w.createObject("R").addComponent<Recorder>();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.awake", "r.enable"}));
  t.step();
  // The spawner updates first; its new object wakes at once but does not update this frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "spawned.awake", "spawned.enable",
                                                "r.update"}));
  g_events.clear();
  t.step();
  // The object spawned last frame starts before any update of this one, and updates after.
  EXPECT_EQ(g_events, (std::vector<std::string>{"spawned.start", "r.update", "spawned.update"}));
  EXPECT_EQ(r.updates, 2);
}

TEST_F(FrameOrder, InactiveObjectsWakeOnActivationAndDisabledComponentsSkipHooks) {
  World& w = t.world;
  SceneObject& parent = w.createObject("Parent");
  parent.setActive(false);
  SceneObject& child = w.createObject("Child", &parent);
  auto& r = child.addComponent<Recorder>();
  t.step();
  EXPECT_TRUE(g_events.empty());
  parent.setActive(true);
  t.step();
  EXPECT_EQ(r.updates, 1);
  r.setEnabled(false);
  t.step();
  EXPECT_EQ(r.updates, 1);
  EXPECT_EQ(g_events.back(), "r.disable");
  r.setEnabled(true);
  t.step();
  EXPECT_EQ(r.updates, 2);
}

TEST_F(FrameOrder, DestroyHappensAtEndOfFrameAndHandlesReadEmpty) {
  World& w = t.world;
  SceneObject& o = w.createObject("Doomed");
  SceneObject& child = w.createObject("Child", &o);
  auto& r = child.addComponent<Recorder>();
  Ref<SceneObject> ref = &o;
  Ref<Recorder> childRef = &r;
  t.step();

  // Destroyed from inside a hook: the object stays usable until the frame ends.
  struct Killer : Component {
    Ref<SceneObject> victim;
    bool sawVictimAfterDestroy = false;
    void update() override {
      if (!victim) return;
      world().destroy(*victim);
      sawVictimAfterDestroy = victim && victim->getComponentInChildren<Recorder>() != nullptr;
    }
  };
  auto& killer = w.createObject("Killer").addComponent<Killer>();
  killer.victim = ref;
  t.step();
  EXPECT_TRUE(killer.sawVictimAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(w.find("Doomed"), nullptr);
  EXPECT_EQ(g_events[g_events.size() - 2], "r.disable");
  EXPECT_EQ(g_events.back(), "r.destroy");

  // A slot reused by a new object does not revive the old handle.
  SceneObject& fresh = w.createObject("Fresh");
  EXPECT_FALSE(ref);
  EXPECT_EQ(Ref<SceneObject>(&fresh).get(), &fresh);
}

TEST_F(FrameOrder, FindByNameTagAndType) {
  World& w = t.world;
  SceneObject& a = w.createObject("A");
  a.setTag("Ball");
  SceneObject& b = w.createObject("B", &a);
  b.addComponent<Recorder>();
  SceneObject& hidden = w.createObject("Hidden");
  hidden.setTag("Ball");
  hidden.setActive(false);
  EXPECT_EQ(w.find("B"), &b);
  EXPECT_EQ(w.find("A/B"), &b);
  EXPECT_EQ(w.find("Hidden"), nullptr);
  EXPECT_EQ(w.findAllWithTag("Ball").size(), 1u);
  EXPECT_EQ(w.findObjectOfType<Recorder>(), b.getComponent<Recorder>());
  EXPECT_EQ(a.getComponentInChildren<Recorder>(), b.getComponent<Recorder>());
}

TEST_F(FrameOrder, ObjectsKeptAcrossLoadsSurviveASceneChange) {
  ComponentRegistry::global().add<Recorder>("Recorder");
  World& w = t.world;
  w.scenes().addSceneText("One", R"({"objects":[{"name":"InOne"}]})");
  w.scenes().addSceneText("Two", R"({"objects":[{"name":"InTwo"}]})");
  ASSERT_TRUE(w.scenes().loadNow("One"));
  SceneObject& keeper = w.createObject("Keeper");
  w.keepAcrossLoads(keeper);
  Ref<SceneObject> inOne = w.find("InOne");
  ASSERT_TRUE(inOne);

  static bool sawTwoDuringFrame = false;
  struct Changer : Component {
    bool asked = false;
    void update() override {
      if (!asked) asked = world().scenes().loadScene("Two");
    }
    void lateUpdate() override { sawTwoDuringFrame = sawTwoDuringFrame || world().find("InTwo") != nullptr; }
  };
  w.createObject("Changer").addComponent<Changer>();  // part of scene One: gone after the change
  t.step();
  // The change happened at the end of the frame: no pass of that frame saw the new scene.
  EXPECT_FALSE(sawTwoDuringFrame);
  EXPECT_FALSE(inOne);
  EXPECT_NE(w.find("InTwo"), nullptr);
  EXPECT_NE(w.find("Keeper"), nullptr);
  EXPECT_EQ(w.scenes().currentName(), "Two");
  EXPECT_EQ(w.scenes().currentIndex(), 1);
}

}  // namespace
}  // namespace zq
