// The state machine: transitions on each kind of parameter, trigger lifetime, exit times and
// cross-fades, clip events, playing a state by name, disabling, and data naming things that
// are not there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/RegisterAnim.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// A gate wing that swings open over 1 s and back; "Open" and "Close" are triggers.
constexpr const char* kGate = R"({
  "clips": {
    "Opening": {"tracks": [{"path": "Left", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]},
    "Closing": {"tracks": [{"path": "Left", "property": "rotation", "keys": [[0, [0, 90, 0]], [1, [0, 0, 0]]]}]}
  },
  "parameters": {"Open": "trigger", "Close": "trigger"},
  "states": [{"name": "Closed"}, {"name": "Open", "clip": "Opening"}, {"name": "Shut", "clip": "Closing"}],
  "transitions": [
    {"from": "Closed", "to": "Open", "conditions": [{"trigger": "Open"}]},
    {"from": "Shut", "to": "Open", "conditions": [{"trigger": "Open"}]},
    {"from": "Open", "to": "Shut", "conditions": [{"trigger": "Close"}]}
  ]
})";

// Gives each test a world holding one animated object and reads the pose back from the transforms.
// Tests move time on in frames of 0.02 s, so a clip of 1 s takes 50 of them. The returned animator
// belongs to the loaded scene and is valid only as long as that scene is.
class AnimatorFixture : public ::testing::Test {
 protected:
  // Scene data names component types as text, so they must be registered before a scene is loaded.
  AnimatorFixture() { registerAnimComponents(); }

  /// One object "Gate" with a child "Left", animated by `animation` (given as `text`).
  Animator& gate(const std::string& animation, const std::string& text) {
    // The animation has to be in the library first, because the scene loaded next refers to it by
    // name.
    AnimationLibrary::of(t.world).addAnimationText(animation, text);
    t.load(R"({"objects": [{"name": "Gate", "components": [
      {"type": "Animator", "fields": {"controller": ")" + animation + R"("}}],
      "children": [{"name": "Left"}]}]})");
    return t.component<Animator>("Gate");
  }
  float yaw() { return t.object("Gate/Left").transform().localEulerAngles().y; }
  float x() { return t.object("Gate").transform().localPosition().x; }

  test::TestWorld t;
};

TEST_F(AnimatorFixture, TriggersOpenAndCloseTheGateAndAnUnusedTriggerIsDropped) {
  Animator& a = gate("Gate", kGate);
  // No state is marked as the start, so the first in the list is entered.
  EXPECT_EQ(a.currentState(), "Closed");
  a.setTrigger("Open");
  t.step();
  EXPECT_EQ(a.currentState(), "Open");
  EXPECT_FALSE(a.isTriggerSet("Open")) << "used by the transition";
  // 25 frames are half of the 1 s clip, hence 45 of 90 degrees. One frame turns the wing by 1.8
  // degrees, so the tolerance would catch a clip that is a frame off.
  t.step(25);
  EXPECT_NEAR(yaw(), 45.0f, 0.5f);
  // 55 frames in all run past the clip's end, where the wing must stay instead of wrapping round
  // to 0.
  t.step(30);
  EXPECT_NEAR(yaw(), 90.0f, 1e-3f) << "a one-pass clip holds its end";

  a.setTrigger("Open");  // nothing leaves "Open" on "Open"
  t.step();
  EXPECT_FALSE(a.isTriggerSet("Open"));
  a.setTrigger("Close");
  // "Shut" has a transition to "Open" on the trigger "Open". Had the unused trigger lingered, the
  // gate would swing open again within these 60 frames.
  t.step(60);
  EXPECT_EQ(a.currentState(), "Shut") << "the dropped trigger does not reopen the gate";
  EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
  // The count is of the times a trigger was set, so the dropped one is included.
  EXPECT_EQ(a.triggerCount("Open"), 2);
  EXPECT_EQ(a.triggerCount("Close"), 1);
}

TEST_F(AnimatorFixture, ATriggerSetAfterTheAnimatorRanWaitsForItsNextFrame) {
  Animator& a = gate("Gate", kGate);
  t.step();
  // Setting a trigger outside a frame must not lose it: it stays set until the animator next looks
  // at its transitions.
  a.setTrigger("Open");  // between two frames, as a routine or a late update would
  EXPECT_TRUE(a.isTriggerSet("Open"));
  t.step();
  EXPECT_EQ(a.currentState(), "Open");
}

// Both texts are pasted into the animation's JSON. The condition lands inside an array, so it may
// hold several conditions separated by commas.
struct ConditionCase {
  const char* parameters;
  const char* condition;
  std::function<void(Animator&)> set;
  bool fires;
};

class Conditions : public AnimatorFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, FireTheTransitionExactlyWhenTheyHold) {
  const ConditionCase& c = GetParam();
  Animator& a = gate("Cond", std::string(R"({"parameters": )") + c.parameters +
                                 R"(, "states": [{"name": "Idle"}, {"name": "Next"}],
    "transitions": [{"from": "Idle", "to": "Next", "conditions": [)" + c.condition + "]}]}");
  // The values are set before the first frame, so a single step decides whether the transition is
  // taken.
  c.set(a);
  t.step();
  EXPECT_EQ(a.currentState(), c.fires ? "Next" : "Idle") << c.condition;
}

// The comparisons are strict: 2 is not greater than 2, and 0.5 is not greater than 0.5. The rows
// with a default leave the parameter unset, to show that its starting value is used. In the last
// row the trigger is set but the bool is still false, so nothing fires.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Conditions,
    ::testing::Values(
        ConditionCase{R"({"B": "bool"})", R"({"bool": "B", "equals": true})", [](Animator& a) { a.setBool("B", true); }, true},
        ConditionCase{R"({"B": "bool"})", R"({"bool": "B", "equals": true})", [](Animator& a) { a.setBool("B", false); }, false},
        ConditionCase{R"({"B": {"type": "bool", "default": true}})", R"({"bool": "B", "equals": false})", [](Animator&) {}, false},
        ConditionCase{R"({"I": "int"})", R"({"int": "I", "equals": 3})", [](Animator& a) { a.setInteger("I", 3); }, true},
        ConditionCase{R"({"I": "int"})", R"({"int": "I", "equals": 3})", [](Animator& a) { a.setInteger("I", 4); }, false},
        ConditionCase{R"({"I": "int"})", R"({"int": "I", "notEquals": 3})", [](Animator& a) { a.setInteger("I", 4); }, true},
        ConditionCase{R"({"I": "int"})", R"({"int": "I", "greater": 2})", [](Animator& a) { a.setInteger("I", 2); }, false},
        ConditionCase{R"({"I": "int"})", R"({"int": "I", "less": 0})", [](Animator& a) { a.setInteger("I", -1); }, true},
        ConditionCase{R"({"I": {"type": "int", "default": 5}})", R"({"int": "I", "equals": 5})", [](Animator&) {}, true},
        ConditionCase{R"({"F": "float"})", R"({"float": "F", "greater": 0.5})", [](Animator& a) { a.setFloat("F", 0.5f); }, false},
        ConditionCase{R"({"F": "float"})", R"({"float": "F", "greater": 0.5})", [](Animator& a) { a.setFloat("F", 0.6f); }, true},
        ConditionCase{R"({"F": "float"})", R"({"float": "F", "less": 0.5})", [](Animator& a) { a.setFloat("F", 0.4f); }, true},
        ConditionCase{R"({"T": "trigger", "B": "bool"})", R"({"trigger": "T"}, {"bool": "B", "equals": true})",
                      [](Animator& a) { a.setTrigger("T"); }, false}));  // every condition must hold

TEST_F(AnimatorFixture, AnExitTimeWaitsForTheClipAndADurationCrossFades) {
  Animator& a = gate("Fade", R"({
    "clips": {"Go": {"tracks": [{"property": "position", "x": [[0, 0], [1, 10]]}]},
              "Home": {"tracks": [{"property": "position", "x": [[0, 0]]}]}},
    "states": [{"name": "Go", "clip": "Go"}, {"name": "Home", "clip": "Home"}],
    "transitions": [{"from": "Go", "to": "Home", "exitTime": 1, "duration": 0.5}]})");
  // 49 frames are 0.98 s, so x has gone 9.8 of the way to 10 and the exit time of one full pass is
  // not reached yet.
  t.step(49);
  EXPECT_EQ(a.currentState(), "Go");
  EXPECT_NEAR(x(), 9.8f, 1e-3f);
  t.step(2);  // one full pass
  EXPECT_EQ(a.currentState(), "Home");
  // The new state is current from the start of the fade, while the pose is still mixed from both
  // clips.
  EXPECT_TRUE(a.inTransition());
  t.step(12);  // about a quarter of a second into the fade: about half way from 10 to 0
  // The fade takes 25 frames and moves x by 0.4 in each, so the tolerance of 0.5 allows for about
  // one frame of difference in when it began.
  EXPECT_NEAR(x(), 5.0f, 0.5f);
  // Together with the 12 frames before, these are more than the 25 the fade needs, so x rests at
  // the second clip's 0.
  t.step(14);
  EXPECT_FALSE(a.inTransition());
  EXPECT_NEAR(x(), 0.0f, 1e-4f);
}

// Counts the calls a clip event makes.
struct EventCounter : Component {
  // Counts the "Hit" events, so a test can tell a skipped event from a repeated one.
  int hits = 0;
  std::string last;
  void Hit() { ++hits; }
  void Say(const std::string& s) { last = s; }
  // Clip events name their call as text, so both methods are registered under the names the clips
  // use.
  static void describe(Describer<EventCounter>& d) { d.operation("Hit", &EventCounter::Hit).operation("Say", &EventCounter::Say); }
};

TEST_F(AnimatorFixture, ClipEventsFireOncePerPassAndCanPlayAnotherState) {
  // The type must be known before the scene below is loaded, as that scene names it.
  ComponentRegistry::global().add<EventCounter>("EventCounter");
  AnimationLibrary::of(t.world).addAnimationText("PingPong", R"({
    "clips": {
      "Right": {"tracks": [{"property": "position", "x": [[0, 0], [1, 2]]}],
                "events": [{"time": 0.5, "component": "EventCounter", "operation": "Hit"},
                           {"time": 1, "component": "Animator", "operation": "Play", "argument": "Left"}]},
      "Left": {"tracks": [{"property": "position", "x": [[0, 2], [1, 0]]}],
               "events": [{"time": 0, "component": "EventCounter", "operation": "Say", "argument": "left"},
                          {"time": 1, "component": "Animator", "operation": "Play", "argument": "Right"}]}
    },
    "states": [{"name": "Right", "clip": "Right"}, {"name": "Left", "clip": "Left"}]})");
  t.load(R"({"objects": [{"name": "Gate", "components": [{"type": "EventCounter"},
    {"type": "Animator", "fields": {"controller": "PingPong"}}]}]})");
  Animator& a = t.component<Animator>("Gate");
  auto& counter = t.component<EventCounter>("Gate");

  t.step(51);  // the end of "Right" plays "Left"
  // The event at the end of "Right" calls Play on the animator that is just running that clip, so
  // a state change from inside an event has to work.
  EXPECT_EQ(a.currentState(), "Left");
  EXPECT_EQ(counter.hits, 1);
  // "Left" has been entered but has not run a frame yet, so its event at time 0 is still to come.
  EXPECT_EQ(counter.last, "");
  t.step(1);
  EXPECT_EQ(counter.last, "left") << "an event at time 0 fires as the state starts";
  t.step(24);
  // 25 frames into "Left" x has come half way back from 2 to 0. One frame moves it by 0.04, just
  // inside the tolerance.
  EXPECT_NEAR(x(), 1.0f, 0.05f) << "on the way back";
  // These frames finish "Left" and take "Right" past its 0.5 s event a second time, but not to its
  // end, so the state is still "Right" and the count is 2.
  t.step(75);  // back at the right end and half way out again
  EXPECT_EQ(a.currentState(), "Right");
  EXPECT_EQ(counter.hits, 2);
}

// A weapon's reload clip calling a sound handler its object lacks: the event is skipped with
// one warning however often the clip loops, and the clip's other events still fire.
TEST_F(AnimatorFixture, AnEventWhoseComponentIsNotOnTheObjectIsLoggedOnce) {
  ComponentRegistry::global().add<EventCounter>("EventCounter");
  // With the type registered, what the event fails to find is the component on this object, not
  // the type itself.
  ComponentRegistry::global().add<ClipPlayer>("ClipPlayer");
  // Both events share the time 0.1 s and the one that cannot be called comes first, so it must not
  // hold back the one after it.
  AnimationLibrary::of(t.world).addAnimationText("Reload", R"({
    "clips": {"Reload": {"length": 0.2, "loop": true,
      "events": [{"time": 0.1, "component": "ClipPlayer", "operation": "Stop"},
                 {"time": 0.1, "component": "EventCounter", "operation": "Hit"}]}},
    "states": [{"name": "Reload", "clip": "Reload"}]})");
  t.load(R"({"objects": [{"name": "Gun", "components": [{"type": "EventCounter"},
    {"type": "Animator", "fields": {"controller": "Reload"}}]}]})");
  t.step(50);
  // 50 frames are 1 s, which makes five passes of the 0.2 s loop and one hit in each.
  EXPECT_EQ(t.component<EventCounter>("Gun").hits, 5);
  EXPECT_EQ(t.logs.count("event ClipPlayer.Stop at 0.1 s: the animated object has no ClipPlayer"), 1u) << t.logs.text();
}

TEST_F(AnimatorFixture, PlayJumpsToAStateAndADisabledAnimatorHoldsItsPose) {
  Animator& a = gate("Gate", kGate);
  a.play("Open", 0.5f);
  t.step();
  // The clip starts at its middle and the frame adds 0.02 s: 0.52 of 90 degrees is 46.8.
  EXPECT_NEAR(yaw(), 46.8f, 1e-2f);
  a.setEnabled(false);
  t.step(20);
  EXPECT_NEAR(yaw(), 46.8f, 1e-2f);
  a.setEnabled(true);
  t.step(10);
  // Ten frames after waking the clip stands at 0.72, which is 64.8 degrees. It resumes where it
  // stopped, neither starting over nor catching up on the 20 frames it was disabled.
  EXPECT_NEAR(yaw(), 64.8f, 1e-2f);
}

TEST_F(AnimatorFixture, NamesThatMatchNothingAreLoggedOnceAndTheRestPlays) {
  // Four names here match nothing on purpose: a target state, a trigger, a clip and a child. The
  // working transition comes last, behind two broken ones from the same state.
  Animator& a = gate("Broken", R"({
    "clips": {"Opening": {"tracks": [{"path": "Left", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
                                     {"path": "Right", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, -90, 0]]]}]}},
    "parameters": {"Open": "trigger"},
    "states": [{"name": "Closed"}, {"name": "Open", "clip": "Opening"}, {"name": "Ajar", "clip": "Ajar"}],
    "transitions": [
      {"from": "Closed", "to": "Nowhere", "conditions": [{"trigger": "Open"}]},
      {"from": "Closed", "to": "Ajar", "conditions": [{"trigger": "Opne"}]},
      {"from": "Closed", "to": "Open", "conditions": [{"trigger": "Open"}]}
    ]})");
  for (const char* fragment : {"no state 'Nowhere'", "no parameter 'Opne'", "no clip 'Ajar'", "'Right', which is not a child"}) {
    EXPECT_EQ(t.logs.count(fragment), 1u) << fragment << "\n" << t.logs.text();
  }
  // The total equals the four fragments checked above, so the load logged nothing else about this
  // animator.
  EXPECT_EQ(t.logs.count("Animator on 'Gate' (animation 'Broken')"), 4u) << t.logs.text();

  // Unknown names given in calls are logged once per name as well, however often the call is
  // repeated.
  a.setTrigger("Shut");
  a.setTrigger("Shut");
  a.play("Wide");
  a.play("Wide");
  EXPECT_EQ(t.logs.count("no parameter 'Shut'"), 1u);
  EXPECT_EQ(t.logs.count("no state 'Wide'"), 1u);

  a.setTrigger("Open");
  // The first frame takes the transition and the other 50 play the 1 s clip to its end. The broken
  // transition with the same condition must be passed over, and the track without a child must not
  // stop the one for "Left".
  t.step(51);
  EXPECT_EQ(a.currentState(), "Open");
  EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
}

TEST_F(AnimatorFixture, AMissingOrBrokenAnimationLeavesTheAnimatorIdleAndTheSceneRunning) {
  // The speed is text where a number belongs, so the whole animation is refused.
  AnimationLibrary::of(t.world).addAnimationText("Bad", R"({"states": [{"name": "A", "speed": "fast"}]})");
  t.load(R"({"objects": [
    {"name": "Lost", "components": [{"type": "Animator", "fields": {"controller": "NoSuchAnimation"}}]},
    {"name": "Bad", "components": [{"type": "Animator", "fields": {"controller": "Bad"}}]}]})");
  EXPECT_TRUE(t.logs.contains("Animator on 'Lost' (animation 'NoSuchAnimation'): no animation 'NoSuchAnimation'"));
  // An animation added as text is reported under the path animations/Bad.json, built from its
  // name.
  EXPECT_TRUE(t.logs.contains("Animator on 'Bad' (animation 'Bad'): animations/Bad.json: state 'A': speed"));
  Animator& lost = t.component<Animator>("Lost");
  // Calls on an animator that has no animation must do nothing, and the state name stays empty.
  lost.setTrigger("Open");
  t.step(3);
  EXPECT_FALSE(lost.ready());
  EXPECT_EQ(lost.currentState(), "");
}

}  // namespace
}  // namespace zq
