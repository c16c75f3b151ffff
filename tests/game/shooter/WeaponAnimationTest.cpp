// The held weapon's animation: the state flags and the active state they give, the parameters
// sent to the weapon's state machine, and the sway.
#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "game/shooter/animation/WeaponAnimationSystem.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"
#include "tests/game/shooter/InventoryFixture.h"

namespace zq {
namespace {

// Reload defaults to -1 because 0 and 1 both stand for a reload: 0 from an empty magazine, 1 from
// a partly full one. There is one state and no transition, so the tests read the parameters just
// as the weapon sent them.
constexpr const char* kWeaponStates = R"({
  "parameters": {"Movement": "int", "Fire": "int", "Sight": "bool", "Reload": {"type": "int", "default": -1}, "TakeOut": "trigger"},
  "states": [{"name": "Idle"}]})";

class WeaponAnimationTest : public test::InventoryTest {
 protected:
  // The state machine and the weapon's components are set up in the constructor, so both are there
  // before a test calls load(). The default counts are 10 of 30 with 60 in reserve, which makes R
  // a partly full reload of 1 second unless a test changes them.
  WeaponAnimationTest() {
    AnimationLibrary::of(t.world).addAnimationText("TestWeapon", kWeaponStates);
    weaponComponents = nlohmann::json::parse(R"([
      {"type": "Animator", "fields": {"controller": "TestWeapon"}},
      {"type": "WeaponReloadSystem", "fields": {"bulletCount": 10, "maxBulletCount": 30, "clipCount": 60,
                                                "maxClipCount": 90, "reloadTime": 1, "emptyReloadTime": 1.5}},
      {"type": "WeaponAnimationSystem", "fields": {"useSway": true, "maxYPosJump": 0.05, "smoothJump": 5,
                                                   "smoothLand": 5}}])");
  }
  Strikeframe::WeaponAnimationSystem& animation() { return t.component<Strikeframe::WeaponAnimationSystem>("rifle"); }
  Animator& animator() { return t.component<Animator>("rifle"); }
  Strikeframe::WeaponReloadSystem& reload() { return t.component<Strikeframe::WeaponReloadSystem>("rifle"); }
  std::string state() { return animation().ActiveState(); }
};

TEST_F(WeaponAnimationTest, TheStateFollowsMovementAndRunningFromAStandstillStaysIdle) {
  ASSERT_TRUE(load());
  EXPECT_EQ(state(), "TakeUp") << "before the first frame";
  frame();
  EXPECT_EQ(state(), "Idle");
  EXPECT_EQ(animator().getInteger("Movement"), 0);

  // Shift goes down before W, so the weapon goes from standing to running with no walk between.
  // Movement becomes 2 although the active state stays Idle: the parameter and the state are
  // worked out separately.
  press(Key::LeftShift);
  press(Key::W);
  frame();
  frame();
  EXPECT_EQ(animator().getInteger("Movement"), 2);
  EXPECT_EQ(state(), "Idle") << "running straight from a standstill leaves Idle on";

  // Letting go of Shift while W stays down gives a walk, and that clears Idle. Once Idle is off,
  // pressing Shift again does show Run.
  release(Key::LeftShift);
  frame();
  EXPECT_EQ(state(), "Walk");
  EXPECT_EQ(animator().getInteger("Movement"), 1);
  press(Key::LeftShift);
  frame();
  EXPECT_EQ(state(), "Run");

  release(Key::LeftShift);
  release(Key::W);
  frame();
  EXPECT_EQ(state(), "Idle");
  // Several flags can be set at once, and ActiveState() picks one of them. Here Idle and Run are
  // both on, and Idle is the one returned.
  EXPECT_TRUE(animation().StateValue(Strikeframe::WeaponAnimationSystem::Run)) << "nothing clears Run on stopping";
}

TEST_F(WeaponAnimationTest, FireSightAndCrouchSetTheirFlagsAndParameters) {
  ASSERT_TRUE(load());
  frame();
  press(Key::Mouse0);
  frame();
  EXPECT_EQ(animator().getInteger("Fire"), 1) << "pressed";
  EXPECT_EQ(state(), "Idle") << "Idle comes first";
  EXPECT_TRUE(animation().StateValue(Strikeframe::WeaponAnimationSystem::Fire));
  // No new key event is sent; the value moves from 1 to 2 just because the button is still down a
  // frame later.
  frame();
  EXPECT_EQ(animator().getInteger("Fire"), 2) << "held";
  // The magazine is emptied directly, so the next frame sees fire held with no bullets. That gives
  // -1, while a fresh press on an empty magazine gives 0 further down.
  reload().bulletCount = 0;
  frame();
  EXPECT_EQ(animator().getInteger("Fire"), -1) << "held on an empty magazine";
  EXPECT_FALSE(animation().StateValue(Strikeframe::WeaponAnimationSystem::Fire));
  // The release gets a frame of its own, so that the press after it is seen as a new one.
  release(Key::Mouse0);
  frame();
  press(Key::Mouse0);
  frame();
  EXPECT_EQ(animator().getInteger("Fire"), 0) << "pressed on an empty magazine";
  release(Key::Mouse0);

  press(Key::Mouse1);
  frame();
  EXPECT_TRUE(animator().getBool("Sight"));
  release(Key::Mouse1);
  frame();
  EXPECT_FALSE(animator().getBool("Sight"));

  press(Key::C);
  frame();
  EXPECT_TRUE(animation().StateValue(Strikeframe::WeaponAnimationSystem::Crouch));
  release(Key::C);
  frame();
  EXPECT_FALSE(animation().StateValue(Strikeframe::WeaponAnimationSystem::Crouch));
}

// bullets and reserve are the counts before R is pressed; parameter is the Reload value expected
// after it, with -1 for no reload.
struct ReloadCase {
  const char* name;
  int bullets;
  int reserve;
  int parameter;
};

class ReloadParameter : public WeaponAnimationTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadParameter, ByTheMagazineWhenPressed) {
  const ReloadCase& c = GetParam();
  ASSERT_TRUE(load());
  // The counts are written after loading and before the first frame, replacing the 10 and 60 of
  // the fixture.
  reload().bulletCount = c.bullets;
  reload().clipCount = c.reserve;
  frame();
  press(Key::R);
  frame();
  EXPECT_EQ(animator().getInteger("Reload"), c.parameter);
  // The flag and the parameter have to agree: Reload is set exactly when the parameter is
  // something other than -1.
  EXPECT_EQ(animation().StateValue(Strikeframe::WeaponAnimationSystem::Reload), c.parameter != -1);
}

// A reserve of zero still starts a reload, so 10 bullets with 0 in reserve gives 1. A negative
// reserve refuses even with an empty magazine, and a full magazine has nothing to reload.
INSTANTIATE_TEST_SUITE_P(Table, ReloadParameter,
                         ::testing::Values(ReloadCase{"empty", 0, 60, 0}, ReloadCase{"partly_full", 10, 60, 1},
                                           ReloadCase{"full", 30, 60, -1}, ReloadCase{"reserve_zero", 10, 0, 1},
                                           ReloadCase{"reserve_negative_is_left_alone", 0, -1, -1}),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

TEST_F(WeaponAnimationTest, AReloadRunningKeepsItsParameterAndFlag) {
  ASSERT_TRUE(load());
  frame();
  press(Key::R);
  frame();
  // R is let go and two more frames pass, so the parameter and the flag are now held up by the
  // running reload and not by the key.
  release(Key::R);
  frame();
  frame();
  ASSERT_TRUE(reload().IsReloading());
  EXPECT_EQ(animator().getInteger("Reload"), 1);
  EXPECT_EQ(state(), "Idle");
  EXPECT_TRUE(animation().StateValue(Strikeframe::WeaponAnimationSystem::Reload));
  // With 10 bullets left the reload takes reloadTime, 1 second, and not the 1.5 of an empty
  // magazine. 1.1 seconds is enough for it to end and the parameter to fall back to -1.
  t.run(1.1f);
  EXPECT_EQ(animator().getInteger("Reload"), -1);
}

TEST_F(WeaponAnimationTest, SelectingFiresTakeOutAndTheLookSwaysTheWeaponWithinItsLimit) {
  ASSERT_TRUE(load());
  frame();
  const glm::vec3 rest = animation().Def();
  // The mouse movement is scripted for the number of the coming frame, so that the frame() below
  // is the one that reads it.
  script.at(t.world.time().frameCount() + 1, InputEvent::mouseDelta({20.0f, 0.0f}));
  frame();
  const glm::vec3 moved = t.object("rifle").transform().localPosition() - rest;
  EXPECT_LT(moved.x, 0.0f) << "against the look";
  // The sway may reach its limit of 0.03 exactly, so a millionth is allowed for float rounding.
  EXPECT_LE(std::fabs(moved.x), 0.03f + 1e-6f);

  // This selects the second compartment of the first group. The count below is taken from the
  // rifle's animator and asks for at least one firing, as the exact number is not part of the
  // rule.
  inventory().SelectWeapon(*inventory().GetGroups()[0].weaponCompartment[1].Get(t.world));
  frame();
  EXPECT_GE(animator().triggerCount("TakeOut"), 1);
}

}  // namespace
}  // namespace zq
