/*
 * Exercises named axes and buttons from their JSON definitions up to the values that game code
 * reads. Most tests share a fixture that registers two configurations, loads a scene with one
 * manager and plays scripted events frame by frame; the static queries then answer for the manager
 * in that scene. A parameterized table covers how a key-driven axis moves over time. Later tests
 * cover missing names, changes of configuration, time scaling, scene loads and a scene with no
 * manager. The last one calls the parser directly and needs no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RegisterInput.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchControls.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

constexpr const char* kKeys = R"({"description": "keys", "axes": [
  {"name": "Horizontal", "type": "DigitalAxis", "positive": "D", "negative": "A", "sensitivity": 3, "gravity": 3},
  {"name": "Mouse X", "type": "MouseAxis", "axis": "Mouse X", "sensitivity": 0.5},
  {"name": "Fire", "type": "Button", "positive": "Mouse0"},
  {"name": "Remote", "type": "RemoteButton"},
  {"name": "Dial", "type": "RemoteAxis"}]})";

// The joystick number counts from 1 while input events count pads from 0, so Trigger with joystick
// 1 reads the events sent to pad 0. Definitions without a joystick respond to that pad as well.
constexpr const char* kPad = R"({"axes": [
  {"name": "Horizontal", "type": "AnalogAxis", "axis": "LeftX", "deadZone": 0.2, "sensitivity": 1},
  {"name": "Trigger", "type": "AnalogAxis", "axis": "RightTrigger", "joystick": 1},
  {"name": "DPAD", "type": "AnalogAxis", "axis": "DPadX"},
  {"name": "Aim", "type": "AnalogButton", "axis": "LeftTrigger"},
  {"name": "Jump", "type": "Button", "positive": "JoystickButton0"}]})";

// Owns the script and the world that reads from it. Tests schedule events on the script by frame
// number, call load() once to create the manager, then advance with frame(). Nothing is loaded by
// the constructor, so a test can also run with a different scene or with no manager.
class NamedControls : public ::testing::Test {
 protected:
  NamedControls() {
    registerInputComponents();
    InputSystem::install(t.world).setSource(&script);
  }

  /// A scene with one manager holding the configurations `Keys` and `Pad` (or `configs`).
  void load(const std::string& managerFields = R"("playerOneDefault": "Keys")",
            const std::string& keys = kKeys, const std::string& pad = kPad) {
    // Both texts are registered before the scene loads, because the manager's inputConfigurations
    // list refers to them by name.
    InputManager::AddConfigurationText(t.world, "Keys", keys);
    InputManager::AddConfigurationText(t.world, "Pad", pad);
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "Input", "components": [{"type": "InputManager", "fields": {
        "inputConfigurations": ["Keys", "Pad"])" +
                       (managerFields.empty() ? "" : ", " + managerFields) + "}}]}]}"));
  }
  void frame(float dt = 0.02f) { t.step(1, dt); }

  // Declared before the world so that it is destroyed after it: the input system keeps a pointer
  // to this script as its source.
  ScriptedInput script;
  test::TestWorld t;
};

// One row: keys held for some frames of 0.1 s, then the value the axis reached.
struct DigitalCase {
  const char* name;
  // Both are rates per second: sensitivity applies while a key is held, gravity while none is.
  float sensitivity, gravity;
  bool snap, invert;
  std::vector<int> held;  // per frame: +1 positive, -1 negative, 2 both, 0 none
  float expected;
};

class DigitalAxis : public NamedControls, public ::testing::WithParamInterface<DigitalCase> {};

TEST_P(DigitalAxis, MovesAtSensitivityFallsAtGravityAndSnaps) {
  // The flags and rates of the row are written into a fresh definition of Horizontal, so each row
  // passes through the parser as well as the axis logic.
  const DigitalCase& c = GetParam();
  const std::string keys = R"({"axes": [{"name": "Horizontal", "type": "DigitalAxis", "positive": "D",
      "negative": "A", "sensitivity": )" + std::to_string(c.sensitivity) +
                           R"(, "gravity": )" + std::to_string(c.gravity) + R"(, "snap": )" +
                           (c.snap ? "true" : "false") + R"(, "invert": )" + (c.invert ? "true" : "false") + "}]}";
  load(R"("playerOneDefault": "Keys")", keys);
  for (int h : c.held) {
    // The script is filled one frame ahead: frameCount() + 1 is the number of the frame that
    // frame() is about to run.
    const std::uint64_t next = t.world.time().frameCount() + 1;
    // Both keys are released first and the held ones pressed again in the same frame. The frame
    // therefore ends with exactly the keys of this row down, whatever the previous frame left, and
    // a change from 1 to -1 needs no special handling.
    script.at(next, InputEvent::keyUp(Key::D)).at(next, InputEvent::keyUp(Key::A));
    if (h == 1 || h == 2) script.at(next, InputEvent::keyDown(Key::D));
    if (h == -1 || h == 2) script.at(next, InputEvent::keyDown(Key::A));
    frame(0.1f);
  }
  EXPECT_NEAR(InputManager::GetAxis("Horizontal"), c.expected, 1e-4f) << c.name;
}

// With frames of 0.1 s, a rate of 3 gives steps of 0.3. Five steps would reach 1.5 but stop at 1.
// After two steps the axis is at 0.6: a gravity of 1 takes it to 0.5, while the opposite key takes
// it to 0.3 without snap, or with snap first to 0 and then to -0.3.
INSTANTIATE_TEST_SUITE_P(
    Table, DigitalAxis,
    ::testing::Values(DigitalCase{"rises at sensitivity", 3, 3, false, false, {1, 1}, 0.6f},
                      DigitalCase{"stops at one", 3, 3, false, false, {1, 1, 1, 1, 1}, 1.0f},
                      DigitalCase{"falls at gravity", 3, 1, false, false, {1, 1, 0}, 0.5f},
                      DigitalCase{"gravity never crosses zero", 3, 3, false, false, {1, 0, 0, 0}, 0.0f},
                      DigitalCase{"reversal without snap", 3, 3, false, false, {1, 1, -1}, 0.3f},
                      DigitalCase{"reversal with snap jumps to zero first", 3, 3, true, false, {1, 1, -1}, -0.3f},
                      DigitalCase{"negative side", 3, 3, false, false, {-1, -1}, -0.6f},
                      DigitalCase{"both keys: positive wins", 3, 3, false, false, {2}, 0.3f},
                      DigitalCase{"inverted", 3, 3, false, true, {1}, -0.3f}),
    [](const ::testing::TestParamInfo<DigitalCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a generated test name, so
      // "stops at one" becomes "stops_at_one". Rows must still differ after this replacement,
      // because duplicate names are rejected. The cast is needed because std::isalnum is undefined
      // for negative char values.
      std::string n = info.param.name;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST_F(NamedControls, AnalogAxesReadFullTravelExactlyAndButtonsFollowTheirKeys) {
  load(R"("playerOneDefault": "Pad")");
  script.at(1, InputEvent::gamepadAxis(0, GamepadAxis::RightTrigger, 1.0f));
  script.at(1, InputEvent::gamepadAxis(0, GamepadAxis::DPadX, -1.0f));
  script.at(1, InputEvent::gamepadAxis(0, GamepadAxis::LeftX, 0.1f));  // inside the dead zone
  script.at(2, InputEvent::gamepadAxis(0, GamepadAxis::LeftX, 0.5f));
  script.at(2, InputEvent::gamepadButtonDown(0, GamepadButton::A));
  script.at(3, InputEvent::gamepadButtonUp(0, GamepadButton::A));
  frame();
  EXPECT_EQ(InputManager::GetAxis("Trigger"), 1.0f);  // exactly: full travel holds a trigger
  EXPECT_EQ(InputManager::GetAxis("DPAD"), -1.0f);
  // The stick is at 0.1, below the dead zone of 0.2, so it reads exactly 0.
  EXPECT_EQ(InputManager::GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(InputManager::GetButton("Jump"));
  frame();
  // Past the dead zone the value passes through unchanged. It is not stretched over the remaining
  // range, which would turn 0.5 into 0.375.
  EXPECT_FLOAT_EQ(InputManager::GetAxis("Horizontal"), 0.5f);
  EXPECT_TRUE(InputManager::GetButton("Jump"));
  EXPECT_TRUE(InputManager::GetButtonDown("Jump"));
  frame();
  EXPECT_FALSE(InputManager::GetButton("Jump"));
  EXPECT_TRUE(InputManager::GetButtonUp("Jump"));
  EXPECT_EQ(InputManager::GetAxis("Jump"), 0.0f);  // a button has no axis value
  // Reading the axis value of a button gives 0 without logging an error.
  EXPECT_EQ(t.logs.count(LogLevel::Error), 0u) << t.logs.text();
}

TEST_F(NamedControls, AnAnalogButtonPressesAtFullDeflectionOnly) {
  load(R"("playerOneDefault": "Pad")");
  // One trigger position per frame, matched by index with the rows below. The press begins at 1.0
  // in frame 2 and holds in frame 3. Already at 0.99, in frame 4, it counts as released, and the
  // further drop to 0 does not report a second release.
  const float travel[] = {0.5f, 1.0f, 1.0f, 0.99f, 0.0f};
  struct Expect {
    bool held, down, up;
  };
  const Expect frames[] = {{false, false, false}, {true, true, false}, {true, false, false}, {false, false, true},
                           {false, false, false}};
  for (int f = 0; f < 5; ++f) {
    script.at(static_cast<std::uint64_t>(f + 1), InputEvent::gamepadAxis(0, GamepadAxis::LeftTrigger, travel[f]));
    frame();
    EXPECT_EQ(InputManager::GetButton("Aim"), frames[f].held) << "frame " << f + 1;
    EXPECT_EQ(InputManager::GetButtonDown("Aim"), frames[f].down) << "frame " << f + 1;
    EXPECT_EQ(InputManager::GetButtonUp("Aim"), frames[f].up) << "frame " << f + 1;
  }
}

TEST_F(NamedControls, MouseAxesScaleTheDeltaAndRemoteControlsFollowCode) {
  load();
  script.at(1, InputEvent::mouseDelta({8, 0}));
  frame();
  // The delta of 8 is scaled by the sensitivity of 0.5 to give 4, while the raw query below skips
  // the scaling.
  EXPECT_FLOAT_EQ(InputManager::GetAxis("Mouse X"), 4.0f);
  EXPECT_FLOAT_EQ(InputManager::GetAxisRaw("Mouse X"), 8.0f);
  // Remote values are set by code and can be read at once, with no frame in between. The down flag
  // still lasts only until the next frame, and the up flag is likewise visible directly after the
  // value is cleared.
  InputManager::SetRemoteAxisValue("Dial", PlayerID::One, 0.25f);
  InputManager::SetRemoteButtonValue("Remote", PlayerID::One, true);
  EXPECT_FLOAT_EQ(InputManager::GetAxis("Dial"), 0.25f);
  EXPECT_TRUE(InputManager::GetButtonDown("Remote"));
  frame();
  EXPECT_TRUE(InputManager::GetButton("Remote"));
  EXPECT_FALSE(InputManager::GetButtonDown("Remote"));
  InputManager::SetRemoteButtonValue("Remote", PlayerID::One, false);
  EXPECT_TRUE(InputManager::GetButtonUp("Remote"));
}

TEST_F(NamedControls, AMissingNameReadsNothingAndIsReportedOncePerNameAndPlayer) {
  load(R"("playerOneDefault": "Keys", "playerTwoDefault": "Pad")");
  // The queries repeat over three frames so that the counts below show one report in total rather
  // than one per frame.
  for (int f = 0; f < 3; ++f) {
    frame();
    EXPECT_EQ(InputManager::GetAxis("Lean"), 0.0f);
    EXPECT_FALSE(InputManager::GetButton("Lean"));
    EXPECT_FALSE(InputManager::GetButtonDown("Crouch", PlayerID::Two));
    EXPECT_FALSE(InputManager::GetButton("Crouch", PlayerID::Three));  // no configuration at all
  }
  // The first query to miss decides the wording. Lean is asked for as an axis first, so the later
  // button query for the same player adds nothing.
  EXPECT_EQ(t.logs.count("An axis named 'Lean' does not exist in the active input configuration for player One"), 1u);
  EXPECT_EQ(t.logs.count("named 'Lean'"), 1u) << "the button query of the same name is not reported again";
  EXPECT_EQ(t.logs.count("An button named 'Crouch' does not exist in the active input configuration for player Two"),
            1u);
  // Crouch was already reported for player Two, yet player Three gets a report of its own, because
  // the player is part of what makes a report new.
  EXPECT_EQ(t.logs.count("for player Three"), 1u);
}

TEST_F(NamedControls, ConfigurationsChangeOnlyWhenFreeAndExisting) {
  load(R"("playerOneDefault": "Keys", "playerTwoDefault": "Pad")");
  std::vector<PlayerID> changes;
  SceneObject& listener = t.world.createObject("Listener");
  // The callback is tied to the listener object, whose destruction further down ends the
  // subscription.
  InputManager::AddConfigurationChanged(listener, [&](PlayerID p) { changes.push_back(p); });

  // A configuration can serve one player at a time. Pad belongs to player Two, so the request is
  // refused, and player One keeps Keys without a change being announced.
  InputManager::SetInputConfiguration("Pad", PlayerID::One);
  EXPECT_TRUE(t.logs.contains("The input configuration named 'Pad' is already being used by player Two"));
  InputManager::SetInputConfiguration("Nothing", PlayerID::One);
  EXPECT_TRUE(t.logs.contains("An input configuration named 'Nothing' does not exist"));
  EXPECT_EQ(InputManager::GetInputConfiguration(PlayerID::One)->name, "Keys");
  EXPECT_TRUE(changes.empty());

  // A change resets the configuration's definitions and is announced.
  script.at(1, InputEvent::keyDown(Key::D));
  frame(0.1f);
  EXPECT_GT(InputManager::GetAxis("Horizontal"), 0.0f);
  // Choosing the configuration the player already has is accepted as a change: the axis, at 0.3
  // after one frame of 0.1 s, returns to 0 and the listener is called.
  InputManager::SetInputConfiguration("Keys", PlayerID::One);
  EXPECT_EQ(InputManager::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(changes, std::vector<PlayerID>{PlayerID::One});
  // Keys is in use by player One, so player Three stays without a configuration. The final count
  // of 1 confirms that this refusal was not announced either.
  InputManager::SetInputConfiguration("Keys", PlayerID::Three);
  EXPECT_EQ(InputManager::GetInputConfiguration(PlayerID::Three), nullptr);

  // A destroyed listener is not called.
  t.world.destroyImmediate(listener);
  InputManager::SetInputConfiguration("Keys", PlayerID::One);
  EXPECT_EQ(changes.size(), 1u);
}

// AnyInput takes the name of a configuration rather than a player, and an unknown name answers
// false.
TEST_F(NamedControls, AnyInputLooksForFullInputOnEveryDefinition) {
  load(R"("playerOneDefault": "Keys", "playerTwoDefault": "Pad")");
  frame();
  EXPECT_FALSE(InputManager::AnyInput("Keys"));
  EXPECT_FALSE(InputManager::AnyInput("Pad"));
  EXPECT_FALSE(InputManager::AnyInput("Nothing"));
  script.at(2, InputEvent::gamepadAxis(0, GamepadAxis::LeftX, 0.9f));
  frame();
  EXPECT_FALSE(InputManager::AnyInput("Pad")) << "a stick short of full deflection is no input";
  // Full deflection counts in either direction, so -1 is input where 0.9 was not. The mouse button
  // below presses Fire in Keys, so both configurations report input in the same frame.
  script.at(3, InputEvent::gamepadAxis(0, GamepadAxis::LeftX, -1.0f));
  script.at(3, InputEvent::mouseButtonDown(0));
  frame();
  EXPECT_TRUE(InputManager::AnyInput("Pad"));
  EXPECT_TRUE(InputManager::AnyInput("Keys"));
}

TEST_F(NamedControls, SmoothingFollowsGameTimeUnlessTimeScaleIsIgnored) {
  for (bool ignore : {false, true}) {
    SCOPED_TRACE(ignore ? "ignoring the time scale" : "in game time");
    // Each pass builds its own world, which is gone before the next pass starts. The fixture's
    // world has no scene loaded here, so the static queries have only this manager to answer them.
    test::TestWorld w;
    InputSystem::install(w.world).setSource(&script);
    InputManager::AddConfigurationText(w.world, "Keys", kKeys);
    ASSERT_TRUE(w.load(R"({"objects": [{"name": "Input", "components": [{"type": "InputManager", "fields": {
        "inputConfigurations": ["Keys"], "playerOneDefault": "Keys", "ignoreTimescale": )" +
                       std::string(ignore ? "true" : "false") + "}}]}]}"));
    // At time scale 0 no game time passes, so the axis stays at 0 although the key is held. When
    // the scale is ignored, the real 0.1 s at a sensitivity of 3 gives 0.3.
    w.world.time().setTimeScale(0.0f);
    w.world.service<InputSystem>()->queue(InputEvent::keyDown(Key::D));
    w.step(1, 0.1f);
    EXPECT_NEAR(InputManager::GetAxis("Horizontal"), ignore ? 0.3f : 0.0f, 1e-4f);
  }
}

TEST_F(NamedControls, AManagerKeptAcrossLoadsKeepsEachPlayersChoice) {
  load(R"("playerOneDefault": "Keys", "dontDestroyOnLoad": true)");
  InputManager::SetInputConfiguration("Pad", PlayerID::One);
  // The next scene brings a manager with the same name whose default is Keys. If it replaced the
  // kept one, player One would fall back from Pad to Keys.
  t.world.scenes().addSceneText("Next", R"({"objects": [{"name": "Input", "components": [
      {"type": "InputManager", "fields": {"inputConfigurations": ["Keys"], "playerOneDefault": "Keys"}}]}]})");
  ASSERT_TRUE(t.world.scenes().loadNow("Next"));
  frame();
  EXPECT_EQ(InputManager::GetInputConfiguration(PlayerID::One)->name, "Pad") << "the second manager removed itself";
  EXPECT_EQ(t.world.findObjectsOfType<InputManager>().size(), 1u);
}

TEST_F(NamedControls, WithoutAManagerEveryQueryReadsNothingAndSaysSoOnce) {
  ASSERT_TRUE(t.load(R"({"objects": [{"name": "Empty"}]})"));
  for (int f = 0; f < 3; ++f) {
    frame();
    EXPECT_EQ(InputManager::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(InputManager::GetButtonDown("Fire"));
    // Changing a configuration shares the single report with the queries: nine calls over three
    // frames leave one message.
    InputManager::SetInputConfiguration("Keys", PlayerID::One);
  }
  EXPECT_EQ(t.logs.count("the scene has no input manager"), 1u) << t.logs.text();
}

TEST(InputConfigurationFile, ProblemsNameTheFileTheDefinitionAndTheField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each row pairs a faulty text with a part of the message it must produce. The first row checks
  // the whole form, which is file, index, name, field and problem; the others check the part that
  // matters to them. The value 1e40 is valid JSON but too large for a float, so it is refused as a
  // number.
  const Case cases[] = {
      {R"({"axes": [{"name": "Fire", "type": "Button", "positive": "Mouse9"}]})",
       "input/Test.json: axes[0] 'Fire': field 'positive': no key named 'Mouse9'"},
      {R"({"axes": [{"name": "Look", "type": "MouseAxis", "axis": "Mouse Z"}]})",
       "axes[0] 'Look': field 'axis': no raw axis named 'Mouse Z'"},
      {R"({"axes": [{"name": "Look", "type": "AnalogAxis", "axis": "LeftX", "joystick": 9}]})",
       "field 'joystick': expected a pad number"},
      {R"({"axes": [{"name": "Look", "type": "AnalogAxis"}]})", "a AnalogAxis needs a raw axis"},
      {R"({"axes": [{"name": "Fire", "type": "Button"}]})", "a Button needs a positive key"},
      {R"({"axes": [{"name": "Fire", "type": "Buttonish", "positive": "A"}]})", "field 'type': expected an input type"},
      {R"({"axes": [{"name": "Fire", "positive": "A"}]})", "every definition needs a type"},
      {R"({"axes": [{"type": "Button", "positive": "A"}]})", "every definition needs a non-empty name"},
      {R"({"axes": [{"name": "Fire", "type": "Button", "positive": "A", "colour": 1}]})", "unknown key 'colour'"},
      {R"({"axes": [{"name": "A", "type": "Button", "positive": "A"}, {"name": "A", "type": "Button", "positive": "B"}]})",
       "axes[1]: a second definition named 'A'"},
      {R"({"axes": [{"name": "A", "type": "DigitalAxis", "sensitivity": 1e40}]})", "expected a number"},
      {R"({"axes": {}})", "field 'axes': expected a list"},
      {R"({"axes": [], "extra": 1})", "unknown key 'extra'"},
      {R"({"axes": [[[[[[[[[[[[1]]]]]]]]]]]]})", "nested deeper"},
      {R"({"axes": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    InputConfiguration config;
    config.name = "Test";
    // One definition is placed in advance as a marker: if a failed parse cleared the list or
    // appended to it, the size checked below would no longer be 1.
    config.axes.resize(1);
    std::string error;
    EXPECT_FALSE(parseInputConfiguration(c.text, "input/Test.json", config, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    EXPECT_EQ(config.axes.size(), 1u) << "a failed read leaves the configuration as it was";
  }
}

}  // namespace
}  // namespace zq
