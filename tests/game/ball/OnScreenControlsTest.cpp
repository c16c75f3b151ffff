// On-screen controls and control options: joystick directions and knob positions from real
// pointer events, the joystick set steering the ball, control-set removal, the inverted
// layout, the settings and control-set screens, and the pause when the app loses focus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ball/BallController.h"
#include "game/ball/VirtualJoystick.h"
#include "game/ball/invertControlSetting.h"
#include "game/flow/PrefKeys.h"
#include "tests/support/FlowFixture.h"

namespace zq {
namespace {

using test::FlowTest;

// A 300 x 300 joystick background with its lower-left corner at screen (100, 100) (canvas
// scale 1), the pivot where `pivot` says, and a knob anchored at the centre.
std::string joystick(const std::string& type, glm::vec2 pivot, const std::string& extra = "") {
  // anchoredPosition places the pivot, so it has to move along with it. A pivot of (1, 0) goes to
  // (400, 100), and the lower-left corner stays at (100, 100).
  const glm::vec2 at = glm::vec2(100.0f) + pivot * 300.0f;
  // `extra` is added after the canvas object, so a caller that passes more objects must begin the
  // text with a comma.
  return R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "stick", "name": "Stick", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [)" +
         std::to_string(pivot.x) + ", " + std::to_string(pivot.y) + R"(], "anchoredPosition": [)" +
         std::to_string(at.x) + ", " + std::to_string(at.y) + R"(], "sizeDelta": [300, 300]}},
      {"type": "Image"}, {"type": ")" + type + R"("}],
     "children": [{"name": "Knob", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
                                                  {"type": "Image"}]}]}]})" +
         extra;
}

// Drives a joystick through scripted touches, so the events take the same route through input and
// UI as a player's finger. Finger 0 is used throughout, which makes press, move and release one
// continuous drag.
class Joystick : public FlowTest {
 protected:
  /// Screen point of a point given in the background's own corner-based pixels.
  static glm::vec2 screen(glm::vec2 fromLowerLeft) { return glm::vec2(100.0f) + fromLowerLeft; }
  void press(glm::vec2 p) { at(InputEvent::touchDown(0, p)); }
  void move(glm::vec2 p) { at(InputEvent::touchMove(0, p)); }
  void release(glm::vec2 p) { at(InputEvent::touchUp(0, p)); }
  void at(const InputEvent& e) {
    // The event is scheduled for the coming frame and that frame is run at once, so a test can
    // check the result as soon as the helper returns.
    script.at(t.world.time().frameCount() + 1, e);
    t.step();
  }
  // The lookup uses the base type, so it also finds VJForAngle and VJForAngleY. The pointer is not
  // checked, so a scene with a stick must be loaded first.
  VirtualJoystick& stick() { return *t.object("Stick").getComponent<VirtualJoystick>(); }
  glm::vec2 knob() { return t.object("Stick/Knob").getComponent<RectTransform>()->anchoredPosition; }
};

void expectNear(glm::vec3 got, glm::vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  // The y component is compared exactly, because a stick direction lies in the ground plane and no
  // arithmetic should reach y.
  EXPECT_EQ(got.y, 0.0f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

TEST_F(Joystick, DirectionAndKnobFollowThePointerOnTheBackground) {
  struct Case {
    const char* type;
    glm::vec2 pivot;
    glm::vec2 local;  // from the background's lower-left corner
    glm::vec3 direction;
    glm::vec2 knob;
  };
  const float d = std::sqrt(0.5f);
  // Each axis is the local position divided by 150, minus 1: 225 gives 0.5 and 30 gives -0.8. A
  // direction longer than 1 is shortened to 1, so the corner gives d on both axes. The knob moves
  // 100 pixels per unit. The angle types keep one axis: at (0, 280) VJForAngle gives x = -1, while
  // VJForAngleY gives z = 280 / 150 - 1, about 0.867.
  const Case cases[] = {
      {"VirtualJoystick", {0, 0}, {225, 150}, {0.5f, 0, 0}, {50, 0}},
      {"VirtualJoystick", {0, 0}, {300, 300}, {d, 0, d}, {100 * d, 100 * d}},
      {"VirtualJoystick", {0, 0}, {60, 30}, {-0.6f, 0, -0.8f}, {-60, -80}},
      {"VirtualJoystick", {1, 0}, {225, 150}, {0.5f, 0, 0}, {50, 0}},  // pivot at the right edge
      {"VJForAngle", {0, 0}, {300, 0}, {1, 0, 0}, {100, 0}},
      {"VJForAngle", {0, 0}, {0, 280}, {-1, 0, 0}, {-100, 0}},
      {"VJForAngleY", {0, 0}, {0, 280}, {0, 0, 280.0f / 150.0f - 1.0f}, {0, 260.0f / 3.0f}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(load(joystick(c.type, c.pivot)));
    t.step();
    const std::string what = std::string(c.type) + " at " + std::to_string(c.local.x) + "," + std::to_string(c.local.y);
    // The press lands on the centre, where the direction is zero, so the values checked next must
    // come from the move.
    press(screen({150, 150}));
    move(screen(c.local));
    expectNear(stick().InputDirection(), c.direction, what);
    EXPECT_NEAR(knob().x, c.knob.x, 1e-2f) << what;
    EXPECT_NEAR(knob().y, c.knob.y, 1e-2f) << what;
    // The finger lifts at the far point and not at the centre, so the zeros below come from the
    // release itself.
    release(screen(c.local));
    EXPECT_EQ(stick().InputDirection(), glm::vec3(0.0f)) << what;
    EXPECT_EQ(knob(), glm::vec2(0.0f)) << what;
  }
}

TEST_F(Joystick, TheJoystickSetSteersTheBallAndLetsGoOfWhatItHeld) {
  const std::string ball = R"(, {"id": "ball", "name": "Ball", "tag": "Ball", "components": [
      {"type": "RigidBody", "fields": {"useGravity": false}}, {"type": "SphereCollider"}, {"type": "MeshRenderer"},
      {"type": "BallController"}]},
    {"name": "Steering", "components": [{"type": "BallJoystick", "fields": {"jStick": {"ref": "stick"}, "ball": {"ref": "ball"}}}]})";
  ASSERT_TRUE(load(joystick("VirtualJoystick", {0, 0}, ball)));
  t.step();
  BallController& b = t.component<BallController>("Ball");
  b.UpButtonStay();  // W or an on-screen button already holds up
  // The centre gives a zero direction. The joystick must then leave the up flag alone, because
  // something else raised it.
  press(screen({150, 150}));
  EXPECT_TRUE(b.upButton) << "a centred joystick lets go of nothing it did not hold";
  // (20, 20) gives about -0.87 on both axes, so two flags are raised at once.
  move(screen({20, 20}));  // down and left
  EXPECT_TRUE(b.leftButton);
  EXPECT_TRUE(b.downButton) << "a down diagonal holds down too";
  EXPECT_FALSE(b.rightButton);
  // Only the horizontal side changes here. Left must be let go as right is taken, while down stays
  // held without a break.
  move(screen({280, 20}));  // down and right
  EXPECT_TRUE(b.rightButton);
  EXPECT_FALSE(b.leftButton);
  EXPECT_TRUE(b.downButton);
  move(screen({150, 290}));  // up
  EXPECT_TRUE(b.upButton);
  EXPECT_FALSE(b.downButton);
  EXPECT_FALSE(b.rightButton);
  // By now the joystick itself has held up, so letting go clears that flag too, although
  // UpButtonStay had raised it first.
  release(screen({150, 290}));
  EXPECT_FALSE(b.upButton || b.downButton || b.leftButton || b.rightButton);
}

TEST_F(Joystick, AJoystickTurnsOrMovesTheObjectItDrives) {
  const std::string driven = R"(, {"id": "pivot", "name": "Pivot", "rotation": [10, 20, 5],
      "components": [{"type": "JStickAngle", "fields": {"jStick": {"ref": "stick"}}}]},
    {"name": "Mover", "rotation": [0, 90, 0], "components": [{"type": "Player", "fields": {"jStick": {"ref": "stick"}}}]})";
  ASSERT_TRUE(load(joystick("VirtualJoystick", {0, 0}, driven)));
  t.step();
  // The raw direction (0.5, 1) has a length of about 1.118, so the stick reports about 0.447 for x
  // and 0.894 for z.
  press(screen({225, 300}));  // (0.5, 0, 1) normalised
  const glm::vec3 dir = stick().InputDirection();
  // The frame of the press already moved both objects, so nine more make ten. The finger does not
  // move, so `dir` holds for each of them.
  t.step(9);  // ten frames in all
  const glm::vec3 angles = t.object("Pivot").transform().localEulerAngles();
  // The pivot turns one degree per frame at full deflection, and the axes cross over: the stick's
  // z drives the pitch and its x the yaw. Ten frames give about 10 + 8.94 and 20 + 4.47, while the
  // roll stays at 5.
  EXPECT_NEAR(angles.x, 10.0f + 10 * dir.z, 1e-2f);
  EXPECT_NEAR(angles.y, 20.0f + 10 * dir.x, 1e-2f);
  EXPECT_NEAR(angles.z, 5.0f, 1e-2f);
  // Its own x is the world's -z after a quarter turn; its own y stays up.
  const glm::vec3 moved = t.object("Mover").transform().position();
  // The mover covers 0.25 units per frame at full deflection, so ten frames give 2.5 times the
  // direction: about -1.12 in z and 2.24 in y.
  EXPECT_NEAR(moved.z, -10 * 0.25f * dir.x, 1e-3f);
  EXPECT_NEAR(moved.y, 10 * 0.25f * dir.z, 1e-3f);
}

TEST_F(FlowTest, OnlyTheChosenControlSetStays) {
  struct Case {
    int inputOpt;
    bool buttons, stick;
  };
  // 0 keeps both sets, 1 keeps the buttons and 2 keeps the joystick. Both objects carry the same
  // component, and isThisJS tells it which set it belongs to.
  for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
    // The choice must be stored before the scene loads, so that the components find it when they
    // decide whether their object stays.
    prefs().writeInt(prefkey::InputOpt, c.inputOpt);
    ASSERT_TRUE(load(R"({"name": "ButtonSet", "components": [{"type": "destroyJoystick", "fields": {"isThisJS": false}}]},
                        {"name": "JoystickSet", "components": [{"type": "destroyJoystick", "fields": {"isThisJS": true}}]})"));
    t.step();
    EXPECT_EQ(active("ButtonSet"), c.buttons) << c.inputOpt;
    EXPECT_EQ(active("JoystickSet"), c.stick) << c.inputOpt;
  }
}

TEST_F(FlowTest, TheInvertedLayoutMovesEachControlToItsMirroredPlace) {
  // Only the exact value 1 inverts the layout. The 5 stands for a stored value that is neither on
  // nor off and has to behave like 0.
  for (const int inverted : {0, 1, 5}) {
    prefs().writeInt(prefkey::InvertTheControls, inverted);
    ASSERT_TRUE(load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Up", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [1100, 200]}},
                                    {"type": "InvertControls", "fields": {"xPos": 180, "yPos": 200}}]}]})"));
    t.step();
    const glm::vec2 at = t.object("Canvas/Up").getComponent<RectTransform>()->anchoredPosition;
    // xPos and yPos are the complete new position and not an offset: x goes from 1100 to 180, and
    // y stays at 200 because both places share it.
    EXPECT_EQ(at, inverted == 1 ? glm::vec2(180, 200) : glm::vec2(1100, 200)) << inverted;
  }
}

// The fade object starts inactive, so finding it active later shows that a choice has begun the
// way out. The objects carry no outer braces because load() is given just the list.
constexpr const char* kSettings = R"(
  {"id": "fade", "name": "Fade", "active": false},
  {"name": "Settings", "components": [{"type": "AudioSource", "fields": {"clip": "click.wav"}},
    {"type": "invertControlSetting", "fields": {"fade": {"ref": "fade"}}}]})";

TEST_F(FlowTest, EverySettingsChoiceIsKeptAndReturnsToTheStartMenuAfterTheFade) {
  ASSERT_TRUE(load(kSettings, "Settings"));
  t.step();
  invertControlSetting& screen = t.component<invertControlSetting>("Settings");
  // Nothing is stored for this key yet, and the first press writes 1, so a missing value counts as
  // not inverted.
  screen.InvertControls();
  EXPECT_EQ(prefs().readInt(prefkey::InvertTheControls), 1);
  EXPECT_EQ(prefs().readString(prefkey::SceneToLoad), "StartMenu");
  EXPECT_TRUE(active("Fade"));
  t.step(20);
  screen.InvertControls();  // pressed again while leaving: switched back, the fade goes on
  screen.SetGraphicsToLow();
  // The preference goes back to 0, so the button still works during the fade, while the scene
  // change already under way is neither cancelled nor restarted.
  EXPECT_EQ(prefs().readInt(prefkey::InvertTheControls), 0);
  EXPECT_EQ(prefs().readInt(prefkey::GameQuality), 1);
  // 20 steps have passed since the first press, and 20 + 31 = 51. Had one of the later presses
  // restarted the fade, the count from here would have been longer.
  EXPECT_EQ(framesUntil("StartMenu", 60), 31) << "51 steps after the first press";

  // The button switches between 0 and 1. Starting from 5 shows that it changes just those two and
  // does not treat other numbers as "on".
  prefs().writeInt(prefkey::InvertTheControls, 5);
  ASSERT_TRUE(load(kSettings, "Settings"));
  t.step();
  t.component<invertControlSetting>("Settings").InvertControls();
  EXPECT_EQ(prefs().readInt(prefkey::InvertTheControls), 5) << "a value the screen never writes stays";
  t.component<invertControlSetting>("Settings").SetGraphicsToHigh();
  EXPECT_EQ(prefs().readInt(prefkey::GameQuality), 2);

  ASSERT_TRUE(load(kSettings, "Settings"));
  pressKey(Key::Escape);
  // The count is one more than the 51 steps of a button press, because the key is read after the
  // step of its frame has already run.
  EXPECT_EQ(framesUntil("StartMenu", 60), 52) << "the back key, read after its frame's step, is the back button";
}

TEST_F(FlowTest, TheControlSetScreenSwitchesBetweenButtonsAndJoystick) {
  ASSERT_TRUE(load(R"({"name": "Choice", "components": [{"type": "inputChoice"}]})"));
  t.step();
  // The screen stores its default, so the key exists even if the player never touches the button.
  EXPECT_EQ(prefs().readInt(prefkey::InputOpt), 2) << "the joystick unless chosen otherwise";
  // Pointer positions have their origin at the lower left, so this point lies 288 pixels above the
  // bottom edge.
  const glm::vec2 button{640, 720 * 0.4f};  // the middle of the switch button
  script.click(t.world.time().frameCount() + 1, button);
  // Three frames leave room for the whole scripted click before the preference is read, and for it
  // to end before the next one is scheduled.
  t.step(3);
  EXPECT_EQ(prefs().readInt(prefkey::InputOpt), 1);
  script.click(t.world.time().frameCount() + 1, button);
  t.step(3);
  EXPECT_EQ(prefs().readInt(prefkey::InputOpt), 2);

  pressKey(Key::Escape);
  // This screen has no fade: one frame later the game is in the loading scene, which is told
  // through SceneToLoad where to go next.
  EXPECT_EQ(framesUntil("LoadAScene", 2), 1);
  EXPECT_EQ(prefs().readString(prefkey::SceneToLoad), "StartMenu");
}

TEST_F(FlowTest, TheRememberToggleNeverStaysOn) {
  // The toggle and rememberChoice sit on the same object and refer to each other: the toggle calls
  // OnValueChanged, and the component reaches back to the toggle through myToggle.
  ASSERT_TRUE(load(R"({"id": "toggle", "name": "Remember", "components": [{"type": "Toggle", "fields": {"isOn": false, "onValueChanged": [
      {"target": "toggle", "component": "rememberChoice", "operation": "OnValueChanged"}]}},
    {"type": "rememberChoice", "fields": {"myToggle": {"ref": "toggle"}}}]})"));
  t.step();
  Toggle& toggle = t.component<Toggle>("Remember");
  toggle.setIsOn(true);
  // No frame runs between the two calls, so the toggle is switched off again inside setIsOn, from
  // its own change event.
  EXPECT_FALSE(toggle.isOn());
}

TEST_F(FlowTest, ACourseLevelPausesWhenTheAppLosesFocus) {
  // The pause menu starts hidden and the HUD shown, so both have to swap for the checks below to
  // pass.
  ASSERT_TRUE(load(R"({"id": "pause", "name": "PauseMenu", "active": false},
    {"id": "hud", "name": "Hud"},
    {"id": "ball", "name": "Ball", "tag": "Ball", "components": [
      {"type": "RigidBody", "fields": {"useGravity": false}}, {"type": "SphereCollider"}, {"type": "MeshRenderer"},
      {"type": "BallController", "fields": {"pauseMenu": {"ref": "pause"}, "pauseUI": {"ref": "hud"}}}]})"));
  t.step();
  t.world.sendAppFocus(false);
  t.step();
  EXPECT_TRUE(active("PauseMenu"));
  EXPECT_FALSE(active("Hud"));
  EXPECT_EQ(t.world.time().timeScale(), 0.0f);
  // Regaining the focus must not undo the pause. Time stands still until ResumeBtn_Pressed sets
  // the scale back to 1.
  t.world.sendAppFocus(true);
  t.step();
  EXPECT_EQ(t.world.time().timeScale(), 0.0f) << "the level waits for the player to resume";
  t.component<BallController>("Ball").ResumeBtn_Pressed();
  t.step();
  EXPECT_EQ(t.world.time().timeScale(), 1.0f);
  // Being paused by the system is a separate signal from losing the focus. It is sent after the
  // resume, so an open menu can come from nothing else.
  t.world.sendAppPause(true);
  t.step();
  EXPECT_TRUE(active("PauseMenu"));
}

}  // namespace
}  // namespace zq
