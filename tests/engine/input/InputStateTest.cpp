/*
 * Checks how raw input events become the per-frame state that game code reads, and how scripts
 * supply those events. The helper world connects a script to the input system; a test schedules
 * events by frame number, steps the world and reads the state. Flags and deltas belong to a single
 * frame, so a check must follow the step it refers to. The later tests cover the JSON form of a
 * script: the timing of compound events, their order, and the refusal of faulty text as a whole.
 * The last test covers switching multi-touch off while fingers are down.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

namespace zq {
namespace {

// A world with input installed and a script as its source.
struct InputWorld {
  // Declared first because the initializer of system uses it. The script is attached in the
  // constructor body, once all the members exist.
  World world;
  InputSystem& system = InputSystem::install(world);
  ScriptedInput script;
  InputWorld() { system.setSource(&script); }
  // Refers to the one state object that the world keeps updating, so a reference taken from it
  // stays current from step to step.
  const InputState& in() const { return *world.service<InputState>(); }
  // One step is one frame and numbering starts at 1, so an event scheduled for frame n is visible
  // after the nth step.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.frame(0.02f);
  }
};

TEST(InputState, KeyFlagsHoldForExactlyTheirFrame) {
  InputWorld w;
  w.script.keyPress(2, Key::W, 2);                 // down on 2, up on 4
  w.script.at(3, InputEvent::keyDown(Key::W));     // auto-repeat while held: no new press
  w.script.at(6, InputEvent::keyDown(Key::Space));  // down and up inside one frame
  w.script.at(6, InputEvent::keyUp(Key::Space));
  struct Expect {
    bool held, down, up, any, anyDown;
  };
  // Down and up are true only in the frame of the change, while held covers frames 2 and 3. In the
  // release frame the key no longer counts as held, so anyKey is already false there.
  const Expect frames[] = {
      {false, false, false, false, false},  // 1
      {true, true, false, true, true},      // 2
      {true, false, false, true, false},    // 3
      {false, false, true, false, false},   // 4
      {false, false, false, false, false},  // 5
  };
  for (int f = 0; f < 5; ++f) {
    w.step();
    const Expect& e = frames[f];
    EXPECT_EQ(w.in().key(Key::W), e.held) << "frame " << f + 1;
    EXPECT_EQ(w.in().keyDown(Key::W), e.down) << "frame " << f + 1;
    EXPECT_EQ(w.in().keyUp(Key::W), e.up) << "frame " << f + 1;
    EXPECT_EQ(w.in().anyKey(), e.any) << "frame " << f + 1;
    EXPECT_EQ(w.in().anyKeyDown(), e.anyDown) << "frame " << f + 1;
  }
  w.step();  // frame 6: the quick tap is seen going down and up, and is not held
  EXPECT_TRUE(w.in().keyDown(Key::Space));
  EXPECT_TRUE(w.in().keyUp(Key::Space));
  EXPECT_FALSE(w.in().key(Key::Space));
  EXPECT_EQ(w.in().frame(), 6u);
}

TEST(InputState, KeyNamesReadBothWays) {
  // Not every code in the range has a key, so gaps are skipped. For the rest, the printed name
  // must lead back to the same key, which fails if two keys share a name.
  for (int code = 1; code < kKeyCodeCount; ++code) {
    const std::optional<Key> k = keyFromCode(code);
    if (!k) continue;
    EXPECT_EQ(keyFromName(keyName(*k)), k) << code;
  }
  // Lookup ignores case and accepts short forms. The generic Shift and Ctrl mean the left-hand
  // key, and the digit 1 means the number row.
  const std::pair<const char*, Key> names[] = {
      {"W", Key::W},          {"w", Key::W},           {"Escape", Key::Escape},   {"esc", Key::Escape},
      {"LeftArrow", Key::LeftArrow}, {"Left", Key::LeftArrow}, {"1", Key::Alpha1}, {"Alpha1", Key::Alpha1},
      {"F12", Key::F12},      {"Shift", Key::LeftShift}, {"Ctrl", Key::LeftControl}, {"Enter", Key::Return},
      {"JoystickButton3", Key::JoystickButton3}, {"Mouse0", Key::Mouse0},
  };
  for (const auto& [name, key] : names) EXPECT_EQ(keyFromName(name), key) << name;
  EXPECT_EQ(keyFromName("NoSuchKey"), std::nullopt);
  EXPECT_EQ(keyFromName(""), std::nullopt);
  EXPECT_EQ(keyCode(Key::JoystickButton0), 330);  // stored key codes keep their meaning
  EXPECT_EQ(gamepadButtonFromName("start"), GamepadButton::Start);
  // Buttons can also be given by number as ButtonN, and 20 is already past the end of the range.
  EXPECT_EQ(gamepadButtonFromName("Button17"), static_cast<GamepadButton>(17));
  EXPECT_EQ(gamepadButtonFromName("Button20"), std::nullopt);
  EXPECT_EQ(gamepadAxisFromName(gamepadAxisName(GamepadAxis::RightTrigger)), GamepadAxis::RightTrigger);
}

TEST(InputState, TouchesAndMouseArePointers) {
  InputWorld w;
  w.script.at(1, InputEvent::touchDown(0, {10, 20}));
  w.script.at(1, InputEvent::touchDown(5, {300, 40}));
  w.script.at(2, InputEvent::touchMove(0, {16, 28}));
  w.script.at(2, InputEvent::mouseMove({50, 60}));
  w.script.at(3, InputEvent::touchUp(0, {18, 28}));
  w.script.at(3, InputEvent::touchCancel(5));

  w.step();
  ASSERT_EQ(w.in().touchCount(), 2);
  EXPECT_FALSE(w.in().mousePresent());
  EXPECT_EQ(w.in().touch(0).phase(), TouchPhase::Began);
  // touch() takes a position in the list while id is the finger's own number, so the second entry
  // has id 5. findPointer() looks up by id instead.
  EXPECT_EQ(w.in().touch(1).id, 5);

  w.step();  // the mouse appears and is listed first
  // Two touches and the mouse make three pointers, whereas touchCount() leaves the mouse out.
  ASSERT_EQ(w.in().pointers().size(), 3u);
  EXPECT_EQ(w.in().pointers()[0].id, kMousePointerId);
  EXPECT_EQ(w.in().mousePosition(), glm::vec2(50, 60));
  const Pointer* t0 = w.in().findPointer(0);
  ASSERT_NE(t0, nullptr);
  EXPECT_EQ(t0->phase(), TouchPhase::Moved);
  // The delta is the movement since the previous frame, (16 - 10, 28 - 20) = (6, 8). The press
  // position stays where the finger first came down.
  EXPECT_EQ(t0->delta, glm::vec2(6, 8));
  EXPECT_EQ(t0->pressPosition, glm::vec2(10, 20));
  // Finger 5 had no event in this frame, so it is reported as stationary and remains in the list.
  EXPECT_EQ(w.in().findPointer(5)->phase(), TouchPhase::Stationary);

  w.step();  // ended touches stay listed for the frame they ended in
  ASSERT_EQ(w.in().touchCount(), 2);
  EXPECT_EQ(w.in().findPointer(0)->phase(), TouchPhase::Ended);
  EXPECT_EQ(w.in().findPointer(5)->phase(), TouchPhase::Canceled);
  EXPECT_EQ(w.in().mouseDelta(), glm::vec2(0));

  w.step();
  EXPECT_EQ(w.in().touchCount(), 0);
  // The ended touches are gone after one more frame, but the mouse stays listed once it has
  // appeared.
  EXPECT_EQ(w.in().pointers().size(), 1u);
}

TEST(InputState, GamepadsButtonsAxesAndRawAxisNames) {
  InputWorld w;
  w.script.at(1, InputEvent::gamepadConnected(0, "Pad A"));
  w.script.at(1, InputEvent::gamepadConnected(1, "Pad B"));
  w.script.at(1, InputEvent::gamepadButtonDown(1, GamepadButton::A));
  w.script.at(1, InputEvent::gamepadAxis(0, GamepadAxis::LeftX, 0.25f));
  w.script.at(1, InputEvent::gamepadAxis(1, GamepadAxis::LeftX, -0.75f));
  w.script.at(1, InputEvent::gamepadAxis(1, GamepadAxis::RightTrigger, 3.0f));  // out of range
  w.script.at(1, InputEvent::mouseDelta({4, -2}));
  w.script.at(1, InputEvent::scroll({0, 1}));
  w.script.at(2, InputEvent::gamepadDisconnected(1));
  w.script.at(3, InputEvent::gamepadDisconnected(0));

  w.step();
  // Taken once and reused after the later steps, since the same object is updated in place.
  const InputState& in = w.in();
  EXPECT_EQ(in.gamepadNames(), (std::vector<std::string>{"Pad A", "Pad B"}));
  EXPECT_TRUE(in.gamepadButtonDown(1, GamepadButton::A));
  EXPECT_FALSE(in.gamepadButton(0, GamepadButton::A));
  EXPECT_TRUE(in.gamepadButton(kAnyGamepad, GamepadButton::A));
  EXPECT_TRUE(in.keyDown(Key::JoystickButton0));  // button 0 of any pad as a key code
  EXPECT_TRUE(in.anyKey());
  EXPECT_FLOAT_EQ(in.rawAxis("LeftX"), -0.75f);  // any pad: the one furthest from rest
  // Axis names count pads from 1, so Pad1 is pad 0 of the events above.
  EXPECT_FLOAT_EQ(in.rawAxis("Pad1 LeftX"), 0.25f);
  // The reported 3.0 is limited to 1.0, the end of the axis range.
  EXPECT_FLOAT_EQ(in.rawAxis("Pad2 RightTrigger"), 1.0f);
  EXPECT_FLOAT_EQ(in.rawAxis("Mouse X"), 4.0f);
  EXPECT_FLOAT_EQ(in.rawAxis("Mouse Y"), -2.0f);
  EXPECT_FLOAT_EQ(in.rawAxis("Mouse ScrollWheel"), 1.0f);
  // A pad that is not there and a name that is not known both read as 0 rather than failing.
  EXPECT_FLOAT_EQ(in.rawAxis("Pad9 LeftX"), 0.0f);
  EXPECT_FLOAT_EQ(in.rawAxis("Nonsense"), 0.0f);

  w.step();  // unplugging releases what the pad held
  EXPECT_TRUE(in.keyUp(Key::JoystickButton0));
  EXPECT_FALSE(in.anyKey());
  // With pad 1 unplugged, its -0.75 no longer wins, and the reading falls back to the 0.25 that
  // pad 0 still reports.
  EXPECT_FLOAT_EQ(in.rawAxis("LeftX"), 0.25f);
  EXPECT_EQ(in.gamepadNames().size(), 1u);
  EXPECT_FLOAT_EQ(in.rawAxis("Mouse X"), 0.0f);  // deltas are per frame

  w.step();
  EXPECT_TRUE(in.gamepadNames().empty());
  EXPECT_EQ(in.connectedGamepadCount(), 0);
}

TEST(InputState, LateScriptEventsAndQueuedEventsAreNotLost) {
  InputWorld w;
  // Three frames pass first, so the script event for frame 1 is already late when it is added. It
  // is played in the next frame, together with the event queued directly on the system, and
  // neither source hides the other.
  w.step(3);
  w.script.at(1, InputEvent::keyDown(Key::A));  // for a frame already gone
  w.system.queue(InputEvent::keyDown(Key::B));
  w.step();
  EXPECT_TRUE(w.in().keyDown(Key::A));
  EXPECT_TRUE(w.in().keyDown(Key::B));
  EXPECT_EQ(w.script.pending(), 0u);
}

TEST(ScriptedInput, ReadsTheFileFormat) {
  InputWorld w;
  std::string error;
  // Compound entries expand into single events. The key press with hold 2 goes down in frame 1 and
  // up in frame 3; the tap and the click give no hold and lift one frame after they begin. An
  // entry without a pad number applies to pad 0.
  ASSERT_TRUE(w.script.loadText(R"({
    "screen": [800, 600],
    "events": [
      {"frame": 1, "type": "keyPress", "key": "Escape", "hold": 2},
      {"frame": 1, "type": "tap", "id": 2, "position": [10, 20]},
      {"frame": 2, "type": "click", "position": [300, 200]},
      {"frame": 2, "type": "padButtonDown", "button": "Start"},
      {"frame": 2, "type": "padAxis", "pad": 1, "axis": "DPadY", "value": -1},
      {"frame": 4, "type": "drag", "id": 0, "from": [0, 0], "to": [100, 50], "frames": 2}
    ]})",
                                "play.json", error))
      << error;
  w.step();
  EXPECT_EQ(w.in().screenSize(), glm::vec2(800, 600));
  EXPECT_TRUE(w.in().keyDown(Key::Escape));
  EXPECT_EQ(w.in().findPointer(2)->phase(), TouchPhase::Began);
  w.step();
  EXPECT_EQ(w.in().findPointer(2)->phase(), TouchPhase::Ended);
  EXPECT_TRUE(w.in().mouseButtonDown(0));
  EXPECT_EQ(w.in().mousePosition(), glm::vec2(300, 200));
  EXPECT_TRUE(w.in().gamepadButtonDown(0, GamepadButton::Start));
  EXPECT_FLOAT_EQ(w.in().gamepadAxis(1, GamepadAxis::DPadY), -1.0f);
  w.step();
  EXPECT_TRUE(w.in().keyUp(Key::Escape));
  EXPECT_TRUE(w.in().mouseButtonUp(0));
  w.step(2);  // drag: down at 4, halfway at 5
  // The drag goes down in frame 4 and spreads its two moves over frames 5 and 6, so frame 5 shows
  // half of (100, 50).
  EXPECT_EQ(w.in().findPointer(0)->position, glm::vec2(50, 25));
  w.step(2);
  // The lift follows one frame after the last move, in frame 7, at the end position.
  EXPECT_EQ(w.in().findPointer(0)->phase(), TouchPhase::Ended);
  EXPECT_EQ(w.in().findPointer(0)->position, glm::vec2(100, 50));
  EXPECT_EQ(w.script.pending(), 0u);
}

// Events listed out of frame order play in frame order; events of one frame keep the order of
// the file, whether they come from single events or from the steps of a drag.
TEST(ScriptedInput, KeepsTheSavedStateItStartsFromWithEachValuesKind) {
  ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.loadText(R"({"prefs": {"LevelID": 6, "Low": -2147483648, "Volume": 0.5, "Name": "Zed"},
                                   "events": []})",
                              "prefs.json", error))
      << error;
  // The values are expected sorted by name, so Name precedes Volume although the file has them the
  // other way round. Whole numbers are kept as 32-bit integers, fractions as floats and text as
  // strings. The lowest integer is written as a subtraction because 2147483648 does not fit a
  // 32-bit int before the minus sign is applied.
  const std::vector<std::pair<std::string, PrefValue>> expected{
      {"LevelID", std::int32_t{6}}, {"Low", std::int32_t{-2147483647 - 1}}, {"Name", std::string("Zed")}, {"Volume", 0.5f}};
  EXPECT_EQ(script.prefs(), expected);
}

TEST(ScriptedInput, PlaysEventsInFrameOrderWhateverTheirOrderInTheFile) {
  InputWorld w;
  std::string error;
  ASSERT_TRUE(w.script.loadText(R"({"events": [
      {"frame": 6, "type": "keyDown", "key": "A"},
      {"frame": 6, "type": "keyUp", "key": "A"},
      {"frame": 3, "type": "keyUp", "key": "W"},
      {"frame": 3, "type": "keyDown", "key": "W"},
      {"frame": 1, "type": "drag", "id": 1, "from": [0, 0], "to": [40, 0], "frames": 4},
      {"frame": 3, "type": "touchMove", "id": 1, "position": [99, 99]},
      {"frame": 1, "type": "drag", "id": 2, "from": [0, 100], "to": [0, 200], "frames": 2}
    ]})",
                                "order.json", error))
      << error;
  // Five single events, plus a down, a lift and one move per frame for each drag: 4 + 2 and 2 + 2.
  EXPECT_EQ(w.script.pending(), 5u + 6u + 4u);
  // The drag over 4 frames starts in frame 1 and lifts in frame 1 + 4 + 1 = 6, the same frame as
  // the events of key A.
  EXPECT_EQ(w.script.lastFrame(), 6u);
  w.step(2);
  EXPECT_EQ(w.in().findPointer(1)->phase(), TouchPhase::Moved);
  // The drag covers 40 units in 4 moves, so its first move, in frame 2, reaches 10.
  EXPECT_EQ(w.in().findPointer(1)->position, glm::vec2(10, 0));
  EXPECT_EQ(w.in().findPointer(2)->position, glm::vec2(0, 150));
  w.step();  // frame 3: W goes up, then down again, so it is held; the move listed after the drag wins
  EXPECT_TRUE(w.in().key(Key::W));
  EXPECT_EQ(w.in().findPointer(1)->position, glm::vec2(99, 99));
  EXPECT_EQ(w.in().findPointer(2)->position, glm::vec2(0, 200));
  w.step();  // frame 4: the second drag lifts
  // Drag positions are worked out from the two end points. The single move to (99, 99) therefore
  // leaves no trace, and the third move arrives at 30.
  EXPECT_EQ(w.in().findPointer(1)->position, glm::vec2(30, 0));
  EXPECT_EQ(w.in().findPointer(2)->phase(), TouchPhase::Ended);
  w.step(2);  // frame 6: the first drag lifts; A goes down and up within the frame
  EXPECT_EQ(w.in().findPointer(1)->phase(), TouchPhase::Ended);
  EXPECT_EQ(w.in().findPointer(1)->position, glm::vec2(40, 0));
  EXPECT_TRUE(w.in().keyDown(Key::A));
  EXPECT_FALSE(w.in().key(Key::A));
  EXPECT_EQ(w.script.pending(), 0u);

  // A long drag loaded after its start catches up at once and goes on frame by frame.
  ASSERT_TRUE(w.script.loadText(
      R"({"events": [{"frame": 2, "type": "drag", "id": 3, "from": [0, 0], "to": [100000, 0], "frames": 100000}]})",
      "late.json", error))
      << error;
  w.step();  // frame 7: the down and the moves of frames 3 to 7
  EXPECT_EQ(w.in().findPointer(3)->position, glm::vec2(5, 0));
  w.step();
  EXPECT_EQ(w.in().findPointer(3)->position, glm::vec2(6, 0));
  // The drag has 100,000 moves plus a down and a lift. The down and six moves have been played by
  // now.
  EXPECT_EQ(w.script.pending(), 100002u - 7u);
}

TEST(ScriptedInput, RejectsBadScriptsWholeAndSaysWhere) {
  using namespace std::string_view_literals;
  // Each text is paired with a fragment of its expected message, and event numbers count from 0.
  // The texts are string views because one of them contains a NUL byte: converted from a plain C
  // string, it would end there and look like a complete script. That byte follows 57 bytes of
  // valid JSON, so its offset from zero is 57. The largest frame, 9007199254740991, is 2^53 - 1,
  // and the limit also covers the releases and moves that an entry expands into.
  const std::pair<std::string_view, const char*> cases[] = {
      {"not json", "not valid JSON"},
      {R"({"events": [], "extra": 1})", "unknown key 'extra'"},
      {R"({"screen": [0, 10], "events": []})", "\"screen\""},
      {R"({"events": [{"frame": 1, "type": "keyDown", "key": "W"}, {"frame": 2, "type": "keyDown", "key": "Nope"}]})",
       "event 1: unknown key name 'Nope'"},
      {R"({"events": [{"frame": -1, "type": "keyDown", "key": "W"}]})", "event 0: needs \"frame\""},
      {R"({"events": [{"frame": 1, "type": "warp"}]})", "event 0: unknown type 'warp'"},
      {R"({"events": [{"frame": 1, "type": "touchDown", "position": [1]}]})", "event 0: \"position\" must be [x, y]"},
      {R"({"events": [{"frame": 1, "type": "tap", "position": [1, 2], "holdd": 1}]})", "unknown key 'holdd'"},
      {R"({"events": [{"frame": 1, "type": "padAxis", "axis": "Sideways", "value": 1}]})", "unknown gamepad axis"},
      {R"({"events": [{"frame": 1, "type": "padButtonDown", "pad": 8, "button": "A"}]})", "\"pad\" must be from 0 to 7"},
      // Frames a release could wrap round from, so that it would come before its press.
      {R"({"events": [{"frame": 18446744073709551615, "type": "keyDown", "key": "W"}]})",
       "event 0: needs \"frame\": a whole number from 0 to 9007199254740991"},
      {R"({"events": [{"frame": 1, "type": "tap", "position": [1, 2]},
                      {"frame": 9007199254740991, "type": "keyPress", "key": "W"}]})",
       "event 1: its last event"},
      {R"({"events": [{"frame": 9007199254740000, "type": "drag", "from": [0, 0], "to": [1, 1], "frames": 99999}]})",
       "event 0: its last event"},
      {R"({"events": [{"frame": 1, "type": "padAxis", "axis": "LeftX", "value": 1.5}]})",
       "event 0: \"value\" must be from -1 to 1"},
      {R"({"events": [{"frame": 1, "type": "padAxis", "axis": "LeftX", "value": -1e30}]})", "event 0: \"value\""},
      {R"({"events": [{"frame": 1, "type": "screen", "size": [1e30, 720]}]})", "event 0: \"size\" must be"},
      {R"({"screen": [1280, 1e30], "events": []})", "\"screen\" must be [width, height], each from 1 to 16384"},
      {"{\"events\": [{\"frame\": 1, \"type\": \"keyDown\", \"key\": \"W\"}]}\0{garbage"sv, "a NUL byte at byte 57"},
      {R"({"prefs": [1], "events": []})", "\"prefs\" must be an object"},
      {R"({"prefs": {"Big": 2147483648}, "events": []})", "pref 'Big': must be a whole number within 32 bits"},
      {R"({"prefs": {"On": true}, "events": []})", "pref 'On'"},
  };
  for (const auto& [text, fragment] : cases) {
    // A new script per case makes the check for zero pending events meaningful: one row has a good
    // event before the faulty one, and that good event must not remain either.
    ScriptedInput script;
    std::string error;
    EXPECT_FALSE(script.loadText(text, "bad.json", error)) << text;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
    EXPECT_EQ(script.pending(), 0u) << text;
  }
  ScriptedInput script;
  std::string error;
  // A file that cannot be opened is reported through the same error text as a faulty one.
  EXPECT_FALSE(script.loadFile("/nonexistent/input.json", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

// Multi-touch off (the gun selection panel): only one finger counts at a time. A second finger
// is ignored through its moves until it lifts, even after the first lifts; switching off with
// two fingers down ends the newer one at once.
TEST(InputState, WithMultiTouchOffOneFingerCountsAtATime) {
  InputWorld w;
  // A mutable reference is fetched from the world because in() gives only read access, and the
  // multi-touch switch changes the state.
  InputState& in = *w.world.service<InputState>();
  in.setMultiTouchEnabled(false);
  w.script.at(1, InputEvent::touchDown(0, {100, 100}));
  w.script.at(2, InputEvent::touchDown(1, {300, 100}));
  w.script.at(3, InputEvent::touchMove(1, {320, 110}));
  w.script.at(4, InputEvent::touchUp(0, {100, 100}));
  w.script.at(5, InputEvent::touchMove(1, {340, 120}));  // still the ignored finger
  w.script.at(6, InputEvent::touchUp(1, {340, 120}));
  w.script.at(7, InputEvent::touchDown(1, {50, 50}));     // lifted and down again: it counts now
  // Finger 0 is still listed in frame 4, where it ends. Frames 5 and 6 show 0 because finger 1
  // came down while another finger counted and stays ignored until it lifts. Its new press in
  // frame 7 makes the count 1 again.
  const int counts[] = {1, 1, 1, 1, 0, 0, 1};
  for (int frame = 1; frame <= 7; ++frame) {
    w.step();
    EXPECT_EQ(w.in().touchCount(), counts[frame - 1]) << "frame " << frame;
    if (w.in().touchCount() == 1 && frame < 5) {
      EXPECT_EQ(w.in().touch(0).id, 0) << "frame " << frame;
    }
  }
  EXPECT_EQ(w.in().touch(0).id, 1);

  // Two fingers down with multi-touch on, then off: the newer one ends this frame.
  in.setMultiTouchEnabled(true);
  // Finger 1 is still down from frame 7, so this makes finger 2 the newer of the two.
  w.script.at(8, InputEvent::touchDown(2, {400, 400}));
  w.step();
  ASSERT_EQ(w.in().touchCount(), 2);
  // The switch acts at once, without waiting for a frame, so the flags of the newer finger are
  // checked before the next step. It ends as canceled, not as an ordinary lift.
  in.setMultiTouchEnabled(false);
  EXPECT_TRUE(w.in().findPointer(1)->held) << "the oldest finger stays";
  const Pointer* newer = w.in().findPointer(2);
  EXPECT_TRUE(newer->canceled && newer->releasedThisFrame);
  // Finger 2 never lifted, so this move in frame 10 must not bring it back to the list. The two
  // steps below run frames 9 and 10.
  w.script.at(10, InputEvent::touchMove(2, {410, 400}));
  w.step(2);
  EXPECT_EQ(w.in().touchCount(), 1);
  EXPECT_EQ(w.in().findPointer(2), nullptr);
}

}  // namespace
}  // namespace zq
