// Tags by number: interning, and the world's per-tag lookup kept right as objects get tags,
// change them, turn off, move across scene loads and go.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Tags.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

TEST(Tags, ANameKeepsItsNumber) {
  const TagId a = Tags::intern("TagsTest.A");
  EXPECT_EQ(Tags::intern("TagsTest.A"), a);
  EXPECT_NE(Tags::intern("TagsTest.B"), a);
  EXPECT_EQ(Tags::find("TagsTest.A"), a);
  EXPECT_EQ(Tags::name(a), "TagsTest.A");
  // Looking up an unknown name yields kNoTag and does not intern it; kNoTag in turn has an empty
  // name.
  EXPECT_EQ(Tags::find("TagsTest.NeverUsed"), kNoTag);
  EXPECT_EQ(Tags::find("Untagged"), kUntagged);
  EXPECT_EQ(Tags::name(kNoTag), "");
}

TEST(Tags, TheWorldFindsTaggedObjectsByNumberAsTheyChange) {
  test::TestWorld t(R"({"objects": [
      {"name": "Rifle", "tag": "Player2"},
      {"name": "Spare", "tag": "Player2"},
      {"name": "Crate"},
      {"name": "Rack", "children": [{"name": "Sniper", "tag": "Snipers"}]}]})");
  World& world = t.world;
  // The scene load has already interned this name, so the call returns the number the objects
  // carry.
  const TagId player2 = Tags::intern("Player2");
  const TagId snipers = Tags::intern("Snipers");
  // Interned before any object has it: a known tag without objects finds nullptr, just like an
  // unknown name.
  const TagId player3 = Tags::intern("Player3");
  SceneObject& rifle = t.object("Rifle");
  SceneObject& spare = t.object("Spare");

  EXPECT_EQ(world.findWithTag(player2), &rifle) << "the first to get the tag";
  EXPECT_EQ(world.findWithTag(snipers), &t.object("Rack/Sniper"));
  EXPECT_EQ(world.findWithTag(player3), nullptr);
  EXPECT_EQ(world.findWithTag("Player2"), &rifle) << "by name too";
  EXPECT_EQ(world.findWithTag("NoSuchTagAnywhere"), nullptr);
  // Crate and Rack both lack a tag; Crate comes first in the scene.
  EXPECT_EQ(world.findWithTag("Untagged"), &t.object("Crate"));
  EXPECT_TRUE(rifle.compareTag(player2));

  rifle.setActive(false);
  EXPECT_EQ(world.findWithTag(player2), &spare) << "inactive objects are skipped";
  t.object("Rack").setActive(false);
  EXPECT_EQ(world.findWithTag(snipers), nullptr) << "and so are those under an inactive parent";
  rifle.setActive(true);

  // The object has to leave the old tag's list as well as join the new one, which the count of 1
  // for "Player2" confirms.
  rifle.setTag("Player3");
  EXPECT_EQ(world.findWithTag(player3), &rifle);
  EXPECT_EQ(world.findWithTag(player2), &spare);
  EXPECT_EQ(world.findAllWithTag("Player2").size(), 1u);

  world.keepAcrossLoads(spare);
  world.scenes().addSceneText("Next", R"({"objects": [{"name": "Other", "tag": "Player3"}]})");
  // Rifle goes with the old scene, so its reference must not be used from here on. Spare was kept
  // and stays valid until it is destroyed below.
  ASSERT_TRUE(world.scenes().loadNow("Next"));
  EXPECT_EQ(world.findWithTag(player2), &spare) << "an object kept across loads is still found";
  EXPECT_EQ(world.findWithTag(player3)->name(), "Other") << "the old scene's objects are gone";
  world.destroyImmediate(spare);
  // The lookup must forget a destroyed object at once, or it would hand out a dangling pointer.
  EXPECT_EQ(world.findWithTag(player2), nullptr);
}

}  // namespace
}  // namespace zq
