/*
 * Loads small scenes to check that a plain struct with its own field description can be read from
 * JSON as part of a component. Holder carries such a struct both as a single field, with another
 * one nested inside, and as the items of a list. The fixture wraps a snippet of field values in a
 * one-object scene, and the tests then look at the loaded values or at the logged problem. The
 * last test leaves records aside and has two component types claim one name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RecordCodec.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

struct Damage {
  float minHeight = 0.0f;
  int damage = 0;
  static void describeRecord(RecordDescriber<Damage>& d) {
    d.field("minHeight", &Damage::minHeight).field("damage", &Damage::damage);
  }
};

// A module object with defaults of its own and a record inside.
struct Look {
  float sensitivity = 2.0f;
  bool clamp = true;
  Damage fall;
  Ref<SceneObject> target;
  static void describeRecord(RecordDescriber<Look>& d) {
    d.field("sensitivity", &Look::sensitivity).field("clamp", &Look::clamp).field("fall", &Look::fall).field("target", &Look::target);
  }
};

struct Holder : Component {
  Look look;
  std::vector<Damage> table;
  static void describe(Describer<Holder>& d) { d.field("look", &Holder::look).field("table", &Holder::table); }
};

struct OtherHolder : Component {};

class RecordFields : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ComponentRegistry::global().add<Holder>("RecordHolder"); }
  std::string scene(const std::string& fields) {
    return R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "RecordHolder", "fields": )" + fields +
           "}]}]}";
  }
};

TEST_F(RecordFields, ReadKeyByKeyKeepingDefaultsAndResolvingReferences) {
  // The scene's one object has the id "a", so the reference inside the record points back at the
  // object that holds it. The second table item is an empty object and still counts as an item,
  // with Damage's own defaults.
  test::TestWorld t(scene(R"({"look": {"clamp": false, "fall": {"damage": 20}, "target": {"ref": "a"}},
                               "table": [{"minHeight": 3, "damage": 20}, {}]})"));
  const Holder& h = t.component<Holder>("A");
  EXPECT_FLOAT_EQ(h.look.sensitivity, 2.0f) << "a key left out keeps the default";
  EXPECT_FALSE(h.look.clamp);
  EXPECT_EQ(h.look.fall.damage, 20);
  EXPECT_EQ(h.look.target.get(), &t.object("A"));
  ASSERT_EQ(h.table.size(), 2u);
  EXPECT_FLOAT_EQ(h.table[0].minHeight, 3.0f);
  EXPECT_EQ(h.table[1].damage, 0);
}

TEST_F(RecordFields, AProblemNamesTheFieldInsideTheRecord) {
  struct Case {
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {R"({"look": {"sensitivty": 3}})", "field 'RecordHolder.look': sensitivty: unknown field"},
      {R"({"look": {"fall": {"damage": "lots"}}})", "field 'RecordHolder.look': fall: damage: expected an integer"},
      {R"({"look": 3})", "expected an object of field values"},
      {R"({"table": [{"minHeight": 1}, {"height": 2}]})", "item 1: height: unknown field"},
      {R"({"look": {"target": {"ref": "nobody"}}})", "target: "},
  };
  for (const Case& c : cases) {
    // A new world for each case, so a message logged by one case cannot satisfy the next.
    test::TestWorld t;
    t.world.scenes().addSceneText("Bad", scene(c.fields));
    EXPECT_FALSE(t.world.scenes().loadNow("Bad")) << c.fields;
    EXPECT_TRUE(t.logs.contains(c.message)) << t.logs.text();
  }
}

TEST(ComponentNames, ASecondTypeUnderATakenNameIsAnError) {
  LogCapture logs;
  ComponentRegistry& r = ComponentRegistry::global();
  const TypeDescription& first = r.add<OtherHolder>("TakenName");
  EXPECT_EQ(&r.add<OtherHolder>("TakenName"), &first) << "the same type again is fine";
  // Counted before the clashing add below, which logs a message of its own.
  EXPECT_EQ(logs.count(LogLevel::Error), 0u);
  // The first registration wins: the clashing add returns OtherHolder's description, not a new one
  // for Holder.
  EXPECT_EQ(&r.add<Holder>("TakenName"), &first);
  EXPECT_TRUE(logs.contains("component type name 'TakenName' is registered by two different types")) << logs.text();
}

}  // namespace
}  // namespace zq
