// The inventory: switching by key, taking weapons from the ground into free and full groups,
// dropping, the pickup hint, and the grab.
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "engine/physics/RigidBody.h"
#include "game/shooter/utility/Marking.h"
#include "tests/game/shooter/InventoryFixture.h"

namespace zq {
namespace {

using test::InventoryTest;
using Rows = std::vector<std::vector<std::string>>;

// Plays out weapon handling by key presses on a scene built by the fixture, and compares three
// views of it: what the compartments hold, what is in the hand and what lies on the ground.
// Settings and pickups are changed before loading, since the scene is put together from them at
// that moment. Compartments change as soon as the key is handled, while the hand and the ground
// follow after timed waits, so the tests check contents first and then run frames. The grab tests
// use the same player with a crate ahead of it.
TEST_F(InventoryTest, AKeySelectsItsCompartmentsWeaponAfterAPause) {
  ASSERT_TRUE(load());
  press(Key::Alpha2);
  frame();
  release(Key::Alpha2);
  EXPECT_TRUE(inventory().IsSelect());
  // Waits end on the first frame at or past their time.
  EXPECT_NEAR(secondsUntil([&] { return !inventory().IsSelect(); }), 0.11f, 0.015f) << "up for the first 0.1 s";
  EXPECT_EQ(inHand(), "rifle");
  // Measured from the end of the first wait, so the smg appears about 0.3 s after the key.
  EXPECT_NEAR(secondsUntil([&] { return inHand() == "smg"; }), 0.21f, 0.015f) << "shown 0.2 s after that";
  EXPECT_FALSE(t.world.find("rifle")) << "one weapon in hand";

  // Choosing an empty compartment leaves the held weapon alone instead of emptying the hand.
  tap(Key::Alpha3);  // an empty compartment
  t.run(0.5f);
  EXPECT_EQ(inHand(), "smg");
}

TEST_F(InventoryTest, OneKeyOnTwoCompartmentsSelectsTheOneStartedLast) {
  // Alpha1 now belongs to the rifle's compartment and to the pistol's. Both selections start on
  // one press, the later group's last, and that one decides the hand.
  groups[1]["weaponCompartment"][0] = compartment("pistol", "Alpha1");
  ASSERT_TRUE(load());
  tap(Key::Alpha1);
  t.run(0.5f);
  EXPECT_EQ(inHand(), "pistol");
}

TEST_F(InventoryTest, TakingAWeaponIntoAFreeCompartmentSwitchesToIt) {
  lay("pistol", {0.0f, 0.15f, 1.0f});
  ASSERT_TRUE(load());
  // One frame lets the controller find the pistol and put it on offer; the key takes what is on
  // offer.
  frame();
  EXPECT_EQ(hint(), "Take The pistol");
  tap(Key::F);
  EXPECT_EQ(contents(), (Rows{{"rifle", "smg"}, {"pistol", ""}}));
  EXPECT_FALSE(hintShown());
  EXPECT_TRUE(onGround("pistol").empty()) << "removed when taken";
  EXPECT_NEAR(secondsUntil([&] { return inHand() == "pistol"; }), 0.32f, 0.025f) << "0.3 s after taking it";
  EXPECT_TRUE(onGround("rifle").empty()) << "the rifle stays in its compartment";
}

TEST_F(InventoryTest, TakingAWeaponOfTheHeldFullGroupSwapsItWithTheHeldOne) {
  lay("shotgun", {0.0f, 0.15f, 1.0f});
  ASSERT_TRUE(load());
  frame();
  tap(Key::F);
  // The rifle's place, not the first free or the last one, goes to the shotgun, because the rifle
  // is the weapon in hand and belongs to the same group.
  EXPECT_EQ(contents(), (Rows{{"shotgun", "smg"}, {"", ""}}));
  EXPECT_EQ(keysOf(0), (std::vector<Key>{Key::Alpha1, Key::Alpha2})) << "the keys stay";
  EXPECT_NEAR(secondsUntil([&] { return !onGround("rifle").empty(); }), 0.32f, 0.025f) << "0.3 s after taking it";
  const std::vector<SceneObject*> dropped = onGround("rifle");
  ASSERT_EQ(dropped.size(), 1u);
  const Transform& view = camera().transform();
  EXPECT_LT(glm::distance(dropped[0]->transform().position(), view.position() + view.forward()), 0.05f)
      << "one unit ahead of the camera";
  frame();
  EXPECT_EQ(inHand(), "shotgun");
}

TEST_F(InventoryTest, TakingAWeaponOfAnotherFullGroupReplacesItsLastWeapon) {
  held = "pistol";
  // The held pistol is in Secondary, so the full Primary group has no held weapon to swap and
  // gives up its last one, the smg.
  groups[1]["weaponCompartment"][0] = compartment("pistol", "Alpha3");
  lay("shotgun", {0.0f, 0.15f, 1.0f});
  ASSERT_TRUE(load());
  frame();
  tap(Key::F);
  EXPECT_EQ(contents(), (Rows{{"rifle", "shotgun"}, {"pistol", ""}}));
  t.run(0.5f);
  EXPECT_EQ(onGround("smg").size(), 1u);
  EXPECT_TRUE(onGround("pistol").empty());
  EXPECT_EQ(inHand(), "shotgun");
}

TEST_F(InventoryTest, AWeaponTakenIntoAFullGroupWithNothingHeldIsOnlyInHand) {
  // With an empty hand there is nothing to swap or drop. The shotgun becomes the active weapon
  // without a compartment, and both Primary weapons stay where they are.
  held = "";
  lay("shotgun", {0.0f, 0.15f, 1.0f});
  ASSERT_TRUE(load());
  frame();
  tap(Key::F);
  t.run(0.5f);
  EXPECT_EQ(contents(), (Rows{{"rifle", "smg"}, {"", ""}}));
  EXPECT_TRUE(onGround("rifle").empty() && onGround("smg").empty());
  EXPECT_EQ(inHand(), "shotgun");
}

TEST_F(InventoryTest, TheNearerWeaponIsOfferedAndWalkingAwayWithdrawsTheOffer) {
  // Along the floor the three lie 1.5, 0.8 and 3.5 from the player, against a pickup radius of 2:
  // two are in reach and the revolver is nearer.
  lay("pistol", {0.0f, 0.15f, 1.5f});
  lay("revolver", {0.8f, 0.15f, 0.0f});
  lay("shotgun", {0.0f, 0.15f, -3.5f});  // out of range
  ASSERT_TRUE(load());
  frame();
  EXPECT_EQ(hint(), "Take The revolver");
  EXPECT_EQ(fp().m_PickUpWeapon.weaponID->GetWeapon()->id, "revolver");

  for (const char* name : {"pistolOnGround", "revolverOnGround"}) {
    t.object(name).transform().setPosition({20.0f, 0.15f, 20.0f});
  }
  frame();
  frame();
  EXPECT_FALSE(hintShown());
  EXPECT_EQ(hint(), "");
  // The target goes along with the hint, which is why the key press that follows has nothing to
  // act on.
  EXPECT_FALSE(fp().m_PickUpWeapon.weaponID);
  tap(Key::F);
  EXPECT_EQ(contents(), (Rows{{"rifle", "smg"}, {"", ""}})) << "nothing on offer, nothing taken";
}

// A press is taken once, at the first physics step after it: in a frame that runs two steps
// the weapon is not taken twice, and a frame that runs none does not lose it.
TEST_F(InventoryTest, APickupPressIsTakenOnceWhateverTheStepsPerFrame) {
  // The pistol stays on the ground after being taken, so a second take from the same press would
  // be possible and would fill the other Secondary compartment.
  pickup["destroyOnPickUp"] = false;
  lay("pistol", {0.0f, 0.15f, 1.0f});
  ASSERT_TRUE(load());
  frame();
  struct Case {
    float dt;
    int framesBefore;
  };
  // A frame of 0.04 s runs two physics steps, one of 0.01 s sometimes none. The extra frame before
  // the last case shifts the press against the step, so it is tried at both positions.
  for (const Case c : {Case{0.04f, 0}, Case{0.01f, 0}, Case{0.01f, 1}}) {
    inventory().GetGroups()[1].weaponCompartment[0].Clear();
    inventory().GetGroups()[1].weaponCompartment[1].Clear();
    for (int i = 0; i < c.framesBefore; ++i) frame(c.dt);
    press(Key::F);
    frame(c.dt);
    release(Key::F);
    bool sawStepless = t.world.lastFramePhysicsSteps() == 0;
    // Four more frames give a waiting press its step, and a wrongly repeated one the chance to
    // show.
    for (int i = 0; i < 4; ++i) {
      frame(c.dt);
      sawStepless = sawStepless || t.world.lastFramePhysicsSteps() == 0;
    }
    EXPECT_EQ(contents(), (Rows{{"rifle", "smg"}, {"pistol", ""}})) << "dt " << c.dt << ", after " << c.framesBefore;
    // Confirms that the short frames really included one without a step; otherwise these cases
    // would prove nothing about lost presses.
    if (c.dt < 0.02f) {
      EXPECT_TRUE(sawStepless);
    }
  }
}

TEST_F(InventoryTest, DroppingLeavesTheWeaponOnTheGroundAndEmptiesItsCompartment) {
  ASSERT_TRUE(load());
  tap(Key::X);
  EXPECT_EQ(contents(), (Rows{{"", "smg"}, {"", ""}}));
  EXPECT_EQ(keysOf(0)[0], Key::Alpha1);
  EXPECT_TRUE(inventory().IsSelect());
  t.run(0.3f);
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(onGround("rifle").size(), 1u);
  EXPECT_TRUE(inventory().IsSelect()) << "stays up until the next selection";

  // The second press finds no held weapon and must leave the smg in its compartment.
  tap(Key::X);  // nothing in hand
  t.run(0.4f);
  EXPECT_EQ(contents(), (Rows{{"", "smg"}, {"", ""}}));
}

TEST_F(InventoryTest, AWeaponWithoutADropTemplateIsPutAwayAndReported) {
  withoutDrop = {"rifle"};
  ASSERT_TRUE(load());
  tap(Key::X);
  t.run(0.4f);
  EXPECT_EQ(inHand(), "");
  EXPECT_TRUE(onGround("rifle").empty());
  // Putting the weapon away works without a template; the missing drop is reported once.
  EXPECT_EQ(t.logs.count("no drop template"), 1u) << t.logs.text();
  tap(Key::Alpha2);
  t.run(0.4f);
  EXPECT_EQ(inHand(), "smg") << "the inventory goes on";
}

// ---------------------------------------------------------------- grab

struct GrabCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  Strikeframe::Utility::MarkItem mark;
  bool withBody;
  bool carried;
};

class Grab : public InventoryTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(Grab, OnlyABodyMarkedGrabIsCarried) {
  const GrabCase& c = GetParam();
  // The crate's centre is at camera height, 1 + 0.7, and its near face 1.75 ahead, well within the
  // grab range of 3. The mark and the body therefore decide the outcome, not the aim.
  nlohmann::json crate = {{"name", "Crate"}, {"position", {0, 1.7, 2}},
                          {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {0.5, 0.5, 0.5}}}}},
                                          {{"type", "Marking"}, {"fields", {{"markItem", static_cast<int>(c.mark)}}}}}}};
  if (c.withBody) crate["components"].push_back({{"type", "RigidBody"}, {"fields", {{"mass", 5}}}});
  sceneObjects.push_back(crate.dump());
  ASSERT_TRUE(load());
  frame();
  tap(Key::G);
  EXPECT_EQ(fp().m_FPGrab.isGrab, c.carried);
  // The expected count follows from the body alone, which holds because the one case without a
  // body is marked Grab. A bodiless crate with another mark would need its own expectation.
  EXPECT_EQ(t.logs.count("'Crate' is marked Grab but has no rigid body"), c.withBody ? 0u : 1u) << t.logs.text();
}

INSTANTIATE_TEST_SUITE_P(Marks, Grab,
                         ::testing::Values(GrabCase{"Grab", Strikeframe::Utility::MarkItem::Grab, true, true},
                                           GrabCase{"Ladder", Strikeframe::Utility::MarkItem::Ladder, true, false},
                                           GrabCase{"Water", Strikeframe::Utility::MarkItem::Water, true, false},
                                           GrabCase{"EnterWater", Strikeframe::Utility::MarkItem::EnterWater, true, false},
                                           GrabCase{"GrabWithoutBody", Strikeframe::Utility::MarkItem::Grab, false, false}),
                         [](const ::testing::TestParamInfo<GrabCase>& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, ACarriedCrateFloatsAheadPutsTheWeaponAwayAndIsThrownByFire) {
  addCrate();
  ASSERT_TRUE(load());
  frame();
  tap(Key::G);
  ASSERT_TRUE(fp().m_FPGrab.isGrab);
  RigidBody& crate = t.component<RigidBody>("Crate");
  EXPECT_TRUE(crate.isKinematic());
  EXPECT_FALSE(crate.useGravity());
  // A second lets the crate come from 2.5 ahead to its carrying distance of 1.5 and the weapon be
  // put away.
  t.run(1.0f);
  const Transform& view = camera().transform();
  EXPECT_LT(glm::distance(t.object("Crate").transform().position(), view.position() + view.forward() * 1.5f), 0.05f);
  EXPECT_EQ(inHand(), "") << "the weapon is put away while carrying";

  press(Key::Mouse0);
  frame();
  EXPECT_FALSE(fp().m_FPGrab.isGrab);
  EXPECT_FALSE(crate.isKinematic());
  EXPECT_TRUE(crate.useGravity());
  // Letting go shows at once in the flags, but the speed of the throw is read a frame later.
  frame();
  EXPECT_GT(glm::dot(crate.velocity(), view.forward()), 0.5f) << "thrown along the view";
}

TEST_F(InventoryTest, ASecondGrabPressLetsTheCrateFall) {
  addCrate();
  ASSERT_TRUE(load());
  frame();
  tap(Key::G);
  ASSERT_TRUE(fp().m_FPGrab.isGrab);
  tap(Key::G);
  EXPECT_FALSE(fp().m_FPGrab.isGrab);
  EXPECT_TRUE(t.component<RigidBody>("Crate").useGravity());
  // At 9.8 m/s² half a second is a fall of about 1.2 m, enough to bring the crate from eye height,
  // 1.7, below 1.0.
  t.run(0.5f);
  EXPECT_LT(t.object("Crate").transform().position().y, 1.0f);
}

}  // namespace
}  // namespace zq
