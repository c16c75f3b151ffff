// The per-level parts of gun selection: the level variant by the gun carried, the new-gun
// notice once per install, and the customisation hooks keyed by the selected gun.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/PrefFlags.h"
#include "game/shooter/selection/ColorPicker.h"
#include "game/shooter/selection/OnGunShift.h"
#include "game/shooter/selection/MouseLook1.h"
#include "game/shooter/selection/UpgradeLoader.h"
#include "tests/game/shooter/selection/GunSelectionFixture.h"

namespace zq {
namespace {

using test::GunSelectionTest;

// Each test builds a small JSON scene through the shared fixture, lets its components run, then
// reads back which objects are shown, what the preferences hold or what was logged. The gun
// carried is an object told by its tag, so a case changes guns by changing a tag. Preferences
// outlive a load within a test, so a second load can stand for a later visit. Input and animation
// controllers are put in the world before the scene that uses them is loaded.
TEST_F(GunSelectionTest, TheLevelVariantFollowsTheGunAgainstTheLevelsThreshold) {
  struct Case {
    // Name of the OnGunShift field set to true, which picks the level whose threshold applies.
    const char* flag;
    const char* carried;
    bool firstShown;
    bool secondShown;
  };
  // Both variants start shown, so "neither changes" shows as both still on.
  const Case cases[] = {{"L10", "Player4", false, true},   {"L10", "Player3", true, false},
                        {"L10", "Player10", false, true},  {"L10", "Snipers", true, true},
                        {"L10", "SpecialPlayer3", true, true}, {"L3", "Player", true, false},
                        {"L3", "Player2", false, true},    {"L43", "Player9", true, false},
                        {"L43", "Player10", false, true}};
  // On L10 the switch lies between Player3, which keeps Gun1, and Player4, which keeps Gun2.
  // Player10 on the same level shows that the numbers are compared as numbers: as text, "10" would
  // sort before "4" and keep Gun1. Tags outside the plain Player series leave both variants alone,
  // even when they end in a digit.
  for (const Case& c : cases) {
    const json shift = object("Shift", {{{"type", "OnGunShift"},
                                         {"fields", {{c.flag, true}, {"Gun1Level", ref("Gun1")}, {"Gun2Level", ref("Gun2")}}}}});
    // Every case loads its own scene, so a variant hidden by one row cannot carry over into the
    // next.
    load(scene(json::array({{{"name", "Carried"}, {"tag", c.carried}}, object("Gun1"), object("Gun2"), shift})));
    EXPECT_EQ(shown("Gun1"), c.firstShown) << c.flag << " " << c.carried;
    EXPECT_EQ(shown("Gun2"), c.secondShown) << c.flag << " " << c.carried;
  }
}

TEST_F(GunSelectionTest, ASpecialGunOrTheSniperClosesTheLastPopup) {
  const json level = json::array({{{"name", "Carried"}, {"tag", "Snipers"}}, object("Notice", {{{"type", "popUpLoaders_G4"}}})});
  load(scene(level));
  // The notice has to be open first, or the check at the end that it is gone would pass without
  // anything having closed.
  ASSERT_EQ(popupShows("GetNewGun"), 1);
  // The level wakes its variants once the gun is in: the notice it opened closes again.
  SceneObject& shift = t.world.createObject("Shift");
  // Kept inactive while the component is added and its level flag set, so that it wakes with L10
  // already true. No variants are assigned, as the sniper changes neither.
  shift.setActive(false);
  auto& shifter = shift.addComponent<Strikeframe::OnGunShift>();
  shifter.L10 = true;
  shift.setActive(true);
  t.step(30);
  EXPECT_TRUE(t.logs.contains("PopUpRemoved"));
  EXPECT_EQ(t.world.find("GetNewGun"), nullptr);
}

TEST_F(GunSelectionTest, EachLevelsNewGunNoticeShowsOncePerInstall) {
  load(scene(json::array({object("Notice", {{{"type", "popUpLoaders_G2"}}})})));
  EXPECT_EQ(popupShows("GetNewGun"), 1);
  // The seen flag is stored under the level's number: popUpLoaders_G2 writes the key for level 2.
  EXPECT_TRUE(PrefFlags::GetBool(prefs(), prefkey::LevelGetGun(2)));
  load(scene(json::array({object("Notice", {{{"type", "popUpLoaders_G2"}}})})));
  // The count runs on across loads, so still 1 here means the second load opened nothing.
  EXPECT_EQ(popupShows("GetNewGun"), 1);
  EXPECT_TRUE(t.logs.contains("Seen"));
  load(scene(json::array({object("Notice", {{{"type", "popUpLoaders_G10"}}})})));
  EXPECT_EQ(popupShows("GetNewGun"), 2) << "another level's notice is its own";
}

TEST_F(GunSelectionTest, TheCustomisationHooksUseTheSelectedGun) {
  // Gun 4 is the selected one, and the roof and colour keys below are built from that number. Roof
  // choice 1 is an index from zero, so it stands for Roof1.
  prefs().writeInt(prefkey::CarID, 4);
  prefs().writeInt(prefkey::RoofID(4), 1);
  json gun = {{"name", "Carried"}, {"tag", "Player"}};
  // The renderer sits on a child of the carried gun, and the picker is given no reference to it.
  gun["children"] = {object("Body", {{{"type", "MeshRenderer"}}, {{"type", "ColorLoader"}}})};
  const json picker = object("Picker", {{{"type", "ColorPicker"}, {"fields", {{"Colors", {{1, 0, 0, 1}, {0, 0, 1, 1}}}}}}});
  const json roofs = object("Roof", {{{"type", "T_Roof1"},
                                      {"fields", {{"carHD", 4}, {"roofs", {ref("Roof0"), ref("Roof1"), ref("Roof2")}}}}}});
  load(scene(json::array({gun, picker, roofs, object("Roof0"), object("Roof1"), object("Roof2")})));
  EXPECT_TRUE(shown("Roof1"));
  EXPECT_FALSE(shown("Roof0"));
  EXPECT_FALSE(shown("Roof2"));
  // One call has two effects, both checked below: index 1 is stored under gun 4, and the body is
  // repainted at once with the second colour, blue.
  t.component<Strikeframe::ColorPicker>("Picker").SetColor(1);
  EXPECT_EQ(prefs().readInt(prefkey::CarColor(4)), 1);
  EXPECT_EQ(t.component<MeshRenderer>("Body").getColor("_Color"), glm::vec4(0, 0, 1, 1));

  prefs().writeInt(prefkey::RoofID(4), 7);  // no such roof: all hide
  load(scene(json::array({roofs, object("Roof0"), object("Roof1"), object("Roof2")})));
  for (const char* roof : {"Roof0", "Roof1", "Roof2"}) EXPECT_FALSE(shown(roof)) << roof;
}

TEST_F(GunSelectionTest, TheUpgradeChoicesAreLookedUpOutsideTheGarageAndChecked) {
  prefs().writeInt(prefkey::CarID, 2);
  prefs().writeInt(prefkey::Engine(2), 1);
  prefs().writeInt(prefkey::Speed(2), 0);
  prefs().writeInt(prefkey::Brake(2), 5);
  // Each table has two entries, so valid choices are 0 and 1. Engine choice 1 gives 150 and speed
  // choice 0 gives 20, while brake choice 5 falls outside, gives 0 and is logged.
  const std::string loader = R"({"objects": [{"name": "Upgrades", "components": [{"type": "UpgradeLoader",
      "fields": {"enginePower": [100, 150], "maxSpeed": [20, 30], "brakeUpgrade": [1, 2]}}]}]})";
  t.load(loader, "Day_Car");
  t.step();
  auto& upgrades = t.component<Strikeframe::UpgradeLoader>("Upgrades");
  EXPECT_FLOAT_EQ(upgrades.chosenEnginePower, 150);
  EXPECT_FLOAT_EQ(upgrades.chosenMaxSpeed, 20);
  EXPECT_FLOAT_EQ(upgrades.chosenBrake, 0);
  EXPECT_TRUE(t.logs.contains("Brake2 is 5, outside its table of 2"));

  // The same scene text and preferences under another scene name, so the name alone explains why
  // engine choice 1 now yields 0 instead of 150.
  t.load(loader, "Garage");
  t.step();
  EXPECT_FLOAT_EQ(t.component<Strikeframe::UpgradeLoader>("Upgrades").chosenEnginePower, 0) << "not in the garage";
}

TEST_F(GunSelectionTest, ThePreviewDrawsItsGunOnTheRightControlKey) {
  // IsDraw defaults to true here so that reading false after the load proves the preview lowered
  // it.
  AnimationLibrary::of(t.world).addAnimationText("Draw", R"({"clips": {"Held": {"length": 1}},
      "parameters": {"IsDraw": {"type": "bool", "default": true}, "DrawTrigger": "trigger"},
      "states": [{"name": "Held", "clip": "Held"}]})");
  auto owned = std::make_unique<ScriptedInput>();
  // The reference is taken before ownership moves to the input system, so that the test can still
  // add key presses afterwards.
  ScriptedInput& script = *owned;
  InputSystem::install(t.world).setSource(std::move(owned));
  json preview = object("Preview", {{{"type", "CharacterAnimations"}}});
  preview["children"] = {object("Model", {{{"type", "Animator"}, {"fields", {{"controller", "Draw"}}}}})};
  load(scene(json::array({preview})));
  Animator& animator = t.component<Animator>("Preview/Model");
  EXPECT_FALSE(animator.getBool("IsDraw")) << "held lowered at start";
  // Presses are booked for the coming frame, and the two steps that follow run past it. The left
  // key goes first to show that it draws nothing.
  script.keyPress(t.world.time().frameCount() + 1, Key::LeftControl);
  t.step(2);
  EXPECT_EQ(animator.triggerCount("DrawTrigger"), 0);
  script.keyPress(t.world.time().frameCount() + 1, Key::RightControl);
  t.step(2);
  EXPECT_EQ(animator.triggerCount("DrawTrigger"), 1);
  EXPECT_TRUE(animator.getBool("IsDraw"));
}

TEST_F(GunSelectionTest, TheLookClampsKeepTheAngleAboutEachAxisInItsRange) {
  Strikeframe::MouseLook1 look;
  const auto angleAbout = [](const glm::quat& q, int axis) {
    // For a turn about a single axis, the ratio is the tangent of half the angle: 120 degrees
    // gives tan 60, and doubling the arctangent restores 120. Dividing by w also cancels any
    // common scale, so the quaternion need not be of unit length.
    return glm::degrees(2.0f * std::atan((axis == 0 ? q.x : q.y) / q.w));
  };
  const glm::quat pitch120 = glm::angleAxis(glm::radians(120.0f), glm::vec3(1, 0, 0));
  EXPECT_NEAR(angleAbout(look.ClampRotationAroundXAxis(pitch120), 0), 90.0f, 1e-3f);
  const glm::quat yaw30 = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
  EXPECT_NEAR(angleAbout(look.ClampRotationAroundYAxis(yaw30), 1), 30.0f, 1e-3f) << "inside -150..50";
  const glm::quat yaw80 = glm::angleAxis(glm::radians(80.0f), glm::vec3(0, 1, 0));
  EXPECT_NEAR(angleAbout(look.ClampRotationAroundYAxis(yaw80), 1), 50.0f, 1e-3f);
}

}  // namespace
}  // namespace zq
