/*
 * Feeds scene text to the loader and checks what is built, what is refused and how a running world
 * changes scenes. Some tests call SceneLoader::build directly and look at the returned scene or
 * errors; the others go through a world, where a requested change takes effect as frames are
 * stepped. Door, a sample component with many kinds of field, has to be registered before any text
 * that names it is built. Across the world tests one rule holds: the current scene stays until its
 * replacement is complete, and a failed load leaves it untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/FieldSample.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

using Door = test::FieldSample;

class SceneLoading : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ComponentRegistry::global().add<Door>("Door"); }

  // Builds without a running world. With collectAll false a bad scene yields a single error; with
  // true the loader goes on and gathers the rest.
  SceneLoader::Result build(const std::string& text, bool collectAll = false) {
    return SceneLoader::build(text, "scenes/Test.json", "Test", 0, nullptr, collectAll);
  }
};

TEST_F(SceneLoading, BuildsObjectsFieldsReferencesTemplatesAndBindings) {
  // A refers to "b" and "s" ahead of their place in the text, so ids have to resolve whatever the
  // order of the objects. The bindings on A reach both a component's operation and one of the
  // object itself, under the component name "GameObject".
  test::TestWorld t(R"({
    "templates": [{"name": "Spike", "object": {"name": "Spike", "tag": "Spear",
                   "components": [{"type": "Door", "fields": {"speed": 2}}],
                   "children": [{"id": "tip", "name": "Tip"}]}}],
    "objects": [
      {"id": "a", "name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Door", "fields": {
          "speed": 3.5, "count": 2, "on": true, "label": "gate", "offset": [0, 1, 0],
          "target": {"ref": "b"}, "targets": [{"ref": "b"}, null],
          "onHit": [{"target": "b", "component": "Door", "operation": "HitTimes", "argument": 7},
                     {"target": "s", "component": "GameObject", "operation": "SetActive", "argument": false}]}}]},
      {"id": "b", "name": "B", "active": true, "components": [{"type": "Door"}]},
      {"id": "s", "template": "Spike", "name": "Spike1", "position": [5, 0, 0], "set": {"Door": {"speed": 9}}}
    ]})");
  Door& a = t.component<Door>("A");
  Door& b = t.component<Door>("B");
  EXPECT_FLOAT_EQ(a.speed, 3.5f);
  EXPECT_EQ(a.count, 2);
  EXPECT_TRUE(a.on);
  EXPECT_EQ(a.label, "gate");
  EXPECT_EQ(a.target.get(), &b.object());
  ASSERT_EQ(a.targets.size(), 2u);
  // A null item stays in the list as an empty reference, so the items after it would keep their
  // positions.
  EXPECT_FALSE(a.targets[1]);
  EXPECT_NEAR(a.transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(a.transform().position(), glm::vec3(1, 2, 3));

  SceneObject& spike = t.object("Spike1");
  EXPECT_EQ(spike.tag(), "Spear");
  // The instance's "set" replaces the template's speed of 2 for this object alone; the run-time
  // clone below still gets 2.
  EXPECT_FLOAT_EQ(spike.getComponent<Door>()->speed, 9.0f);
  EXPECT_NE(spike.findChild("Tip"), nullptr);

  // Runs both bindings: HitTimes with 7 on B, then SetActive with false on Spike1.
  a.onHit.invoke();
  EXPECT_EQ(b.lastTimes, 7);
  EXPECT_FALSE(spike.activeSelf());

  // The scene's templates can be cloned at run time.
  SceneObject* clone = t.world.instantiate("Spike", {0, 0, 9}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(clone, nullptr);
  EXPECT_FLOAT_EQ(clone->getComponent<Door>()->speed, 2.0f);
  EXPECT_EQ(clone->transform().position(), glm::vec3(0, 0, 9));

  // Every field writes back as scene data, references by path (what the inspector edits).
  const TypeDescription* door = ComponentRegistry::global().find("Door");
  // The expected text is exact, so layout matters: binding keys come out in alphabetical order
  // although the scene wrote "target" first, and references name the object's path "B" instead of
  // the id "b" it was loaded by.
  const std::pair<const char*, const char*> written[] = {
      {"speed", "3.5"},
      {"count", "2"},
      {"on", "true"},
      {"label", R"("gate")"},
      {"offset", "[0.0,1.0,0.0]"},
      {"target", R"({"ref":"B"})"},
      {"targets", R"([{"ref":"B"},null])"},
      {"mode", "0"},
      {"onHit", R"([{"argument":7,"component":"Door","operation":"HitTimes","target":"B"},)"
                 R"({"argument":false,"component":"GameObject","operation":"SetActive","target":"Spike1"}])"},
  };
  for (const auto& [field, json] : written) {
    const FieldInfo* f = door->field(field);
    // Guards both an unknown field name and a field without a writer before the call below.
    ASSERT_TRUE(f && f->write) << field;
    EXPECT_EQ(f->write(a).dump(), json) << field;
  }
}

TEST_F(SceneLoading, BadScenesFailWithOneMessageNamingFileObjectAndField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each case breaks one thing, and the wanted text may be just a part of the message. Together
  // they cover the file name, the object's path ("A/B" for a child), the component and field, and
  // the number of the binding.
  const Case cases[] = {
      {R"({"objects": [)", "scenes/Test.json: not valid JSON"},
      {R"([])", "scenes/Test.json: expected an object"},
      {R"({"objects": [], "extra": 1})", "field 'extra': unknown key"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "object 'A': field 'Nope': unknown component type 'Nope'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"sped": 1}}]}]})",
       "object 'A': field 'Door.sped': unknown field"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Door", "fields": {"speed": "fast"}}]}]}]})",
       "object 'A/B': field 'Door.speed': expected a number, got \"fast\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"count": 1.5}}]}]})",
       "field 'Door.count': expected an integer"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"target": {"ref": "ghost"}}}]}]})",
       "object 'A': field 'Door.target': no object with id 'ghost'"},
      {R"({"objects": [{"name": "A", "position": [1, 2]}]})", "object 'A': field 'position': expected [x, y, z]"},
      {R"({"objects": [{"id": "x", "name": "A"}, {"id": "x", "name": "B"}]})", "object 'B': field 'id': duplicate id"},
      {R"({"objects": [{"name": "A", "template": "Missing"}]})", "field 'template': no template named 'Missing'"},
      {R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Door", "fields": {"onHit": [{"target": "a", "component": "Door", "operation": "Close"}]}}]}]})",
       "field 'Door.onHit': binding 0: Door has no operation 'Close'"},
      {R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Door", "fields": {"onHit": [{"target": "a", "component": "Door", "operation": "HitTimes", "argument": "x"}]}}]}]})",
       "binding 0: expected an integer argument"},
      {R"({"templates": [{"name": "L", "object": {"template": "L"}}], "objects": []})", "template 'L' contains itself"},
  };
  for (const Case& c : cases) {
    SceneLoader::Result r = build(c.text);
    // No partly built scene comes back beside an error.
    EXPECT_EQ(r.scene, nullptr) << c.text;
    ASSERT_EQ(r.errors.size(), 1u) << c.text;
    EXPECT_NE(r.errors[0].text().find(c.message), std::string::npos)
        << "got: " << r.errors[0].text() << "\nwanted: " << c.message;
  }
}

TEST_F(SceneLoading, CollectAllReportsEveryProblem) {
  // Object A has one problem, its unknown type. Object B has two, a misspelt key and a bool where
  // a number belongs. That makes three, so checking must go on past a bad field within one
  // component as well as past a bad object.
  SceneLoader::Result r = build(R"({"objects": [
      {"name": "A", "components": [{"type": "Nope"}]},
      {"name": "B", "components": [{"type": "Door", "fields": {"sped": 1, "speed": true}}]}]})",
                                true);
  EXPECT_EQ(r.scene, nullptr);
  EXPECT_EQ(r.errors.size(), 3u);
}

TEST_F(SceneLoading, AFailedLoadKeepsTheCurrentSceneWhole) {
  test::TestWorld t(R"({"objects": [{"name": "Keep", "components": [{"type": "Door"}]}]})", "Good");
  // "Half" is a valid object placed before the broken one: it would show up in the world if
  // objects were added as they were read.
  t.world.scenes().addSceneText("Bad", R"({"objects": [{"name": "Half"}, {"name": "X", "components": [{"type": "Nope"}]}]})");
  // True although the scene is broken: the result tells that the name is known, not that the
  // content will load. The empty and the unlisted name are refused at once.
  EXPECT_TRUE(t.world.scenes().loadScene("Bad"));
  EXPECT_FALSE(t.world.scenes().loadScene(""));
  EXPECT_FALSE(t.world.scenes().loadScene("NotInBuild"));
  EXPECT_TRUE(t.logs.contains("'NotInBuild' is not in the build list"));
  t.step();
  // The refused change leaves both the name and the objects of the running scene in place.
  EXPECT_EQ(t.world.scenes().currentName(), "Good");
  EXPECT_NE(t.world.find("Keep"), nullptr);
  EXPECT_EQ(t.world.find("Half"), nullptr);
  EXPECT_TRUE(t.logs.contains("unknown component type 'Nope'"));
}

TEST_F(SceneLoading, BackgroundLoadWaitsForActivation) {
  test::TestWorld t(R"({"objects": [{"name": "First"}]})", "First");
  t.world.scenes().addSceneText("Next", R"({"objects": [{"name": "Second"}]})");
  AsyncSceneLoad* load = t.world.scenes().loadSceneAsync("Next");
  ASSERT_NE(load, nullptr);
  // Holds the finished load back. Progress then rests at 0.9 and the old scene keeps running until
  // the flag is set again.
  load->allowSceneActivation = false;
  t.step(3);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_NE(t.world.find("First"), nullptr);
  load->allowSceneActivation = true;
  // With the build already complete, one frame is enough to switch scenes.
  t.step();
  EXPECT_TRUE(load->isDone());
  EXPECT_NE(t.world.find("Second"), nullptr);
  EXPECT_EQ(t.world.find("First"), nullptr);
}

// A scene of `roots` root objects, each with one child.
std::string manyRoots(int roots) {
  std::string objects;
  for (int i = 0; i < roots; ++i) {
    if (i) objects += ",";
    // Root names carry their index while each child is just "C", so a path such as "R149/C" picks
    // out one object.
    objects += R"({"name": "R)" + std::to_string(i) + R"(", "children": [{"name": "C"}]})";
  }
  return R"({"objects": [)" + objects + "]}";
}

TEST_F(SceneLoading, BackgroundLoadBuildsAPartEachFrameAndReportsIt) {
  test::TestWorld t(R"({"objects": [{"name": "First"}]})", "First");
  constexpr int kRoots = 150;  // 300 objects: a parse frame, then three frames of building
  t.world.scenes().addSceneText("Big", manyRoots(kRoots));
  AsyncSceneLoad* load = t.world.scenes().loadSceneAsync("Big");
  ASSERT_NE(load, nullptr);
  std::vector<float> seen;
  // The limit of 20 frames makes a load that never finishes fail the assertion below instead of
  // hanging the test.
  while (!load->isDone() && seen.size() < 20) {
    t.step();
    seen.push_back(load->progress());
    if (!load->isDone()) {
      EXPECT_NE(t.world.find("First"), nullptr) << "the old scene stays while building";
    }
  }
  ASSERT_TRUE(load->isDone());
  // 150 roots with a child each are 300 objects: one frame to parse and 300 / 100 = 3 to build, so
  // 4. A change to the loader's share per frame changes this number.
  EXPECT_EQ(seen.size(), 4u) << "parse, then 100 objects a frame";
  EXPECT_FLOAT_EQ(seen.front(), 0.0f);
  // Strictly rising, so each building frame must show progress of its own.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  // The child of the last root: the final part was built too.
  EXPECT_NE(t.world.find("R149/C"), nullptr);
}

TEST_F(SceneLoading, APlainChangeGivesUpARunningBackgroundLoad) {
  test::TestWorld t(R"({"objects": [{"name": "First"}]})", "First");
  t.world.scenes().addSceneText("Big", manyRoots(150));
  t.world.scenes().addSceneText("Menu", R"({"objects": [{"name": "MenuRoot"}]})");
  AsyncSceneLoad* load = t.world.scenes().loadSceneAsync("Big");
  // Two of the four frames the load needs: it has parsed and built a part, but is not done.
  t.step(2);
  ASSERT_FALSE(load->isDone());
  t.world.scenes().loadScene("Menu");
  // Enough frames for the big scene to have finished as well, had it not been given up; it would
  // then have replaced the menu.
  t.step(5);
  // A load that was given up counts as done and as failed, so code that waits on isDone() has to
  // ask failed() before it relies on the new scene.
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->failed());
  EXPECT_EQ(t.world.scenes().currentName(), "Menu");
  EXPECT_NE(t.world.find("MenuRoot"), nullptr);
}

TEST_F(SceneLoading, ABackgroundLoadOfABrokenSceneKeepsTheCurrentOne) {
  test::TestWorld t(R"({"objects": [{"name": "First"}]})", "First");
  t.world.scenes().addSceneText("Broken", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  AsyncSceneLoad* load = t.world.scenes().loadSceneAsync("Broken");
  t.step(3);
  // A broken scene also ends the load, so a loop waiting for isDone() does not run on forever.
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(load->failed());
  EXPECT_NE(t.world.find("First"), nullptr);
  EXPECT_TRUE(t.logs.contains("unknown component type 'Nope'"));
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

TEST(SceneLoadLimits, TemplatesThatMultiplyStopAtTheObjectCap) {
  // Each template holds two copies of the next: 2^18 objects if nothing stopped it.
  std::string templates = R"({"name": "T0", "object": {"name": "Leaf"}})";
  // An instance of T1 is 3 objects, of T2 7, and of Tn 2^(n+1) - 1. T15 would still fit with
  // 65535, T16 passes the cap with 131071, and T18 would come to 524287, all from 19 short
  // templates.
  for (int i = 1; i <= 18; ++i) {
    const std::string prev = "T" + std::to_string(i - 1);
    templates += R"(, {"name": "T)" + std::to_string(i) + R"(", "object": {"name": "N", "children": [{"template": ")" +
                 prev + R"("}, {"template": ")" + prev + R"("}]}})";
  }
  const std::string text = R"({"templates": [)" + templates + R"(], "objects": [{"template": "T18"}]})";
  SceneLoader::Result r = SceneLoader::build(text, "big.json", "Big", 0, nullptr);
  EXPECT_EQ(r.scene, nullptr);
  // One error for the whole scene, not one for each object past the cap.
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].text().find("more than 100000 objects"), std::string::npos) << r.errors[0].text();
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

struct Lamp : Component {
  Ref<SceneObject> socket;
  float brightness = 1.0f;
  static void describe(Describer<Lamp>& d) {
    // A required field may still be left out of the text; the mark matters to the checking build,
    // as the test below shows.
    d.field("socket", &Lamp::socket).required().field("brightness", &Lamp::brightness);
  }
};

TEST(SceneLoadChecks, TheCheckerReportsRequiredReferencesLeftOut) {
  // Registered here because this test does not use the fixture that registers Door.
  ComponentRegistry::global().add<Lamp>("Lamp");
  // Two lamps are in order: "Set" names its socket, and "ByInstance" gets one through "set"
  // although its template has none. "Unset" leaves the key out and "Null" clears it, which count
  // alike.
  const std::string text = R"({"templates": [{"name": "L", "object": {"name": "L", "components": [{"type": "Lamp"}]}}],
    "objects": [
      {"id": "s", "name": "Socket"},
      {"name": "Set", "components": [{"type": "Lamp", "fields": {"socket": {"ref": "s"}}}]},
      {"name": "Unset", "components": [{"type": "Lamp", "fields": {"brightness": 2}}]},
      {"name": "Null", "components": [{"type": "Lamp", "fields": {"socket": null}}]},
      {"template": "L", "name": "ByInstance", "set": {"Lamp": {"socket": {"ref": "s"}}}}]})";
  // A game load accepts the scene: the component copes without its reference.
  EXPECT_NE(SceneLoader::build(text, "lamps.json", "Lamps", 0, nullptr).scene, nullptr);
  // The checker names each lamp left without a socket.
  SceneLoader::Result checked = SceneLoader::build(text, "lamps.json", "Lamps", 0, nullptr, true);
  // Template "L" itself is not reported for its empty socket, since an instance can still fill it.
  ASSERT_EQ(checked.errors.size(), 2u);
  EXPECT_EQ(checked.errors[0].text(), "lamps.json: object 'Unset': field 'Lamp.socket': required reference is not set");
  EXPECT_EQ(checked.errors[1].objectPath, "Null");
}

}  // namespace
}  // namespace zq
