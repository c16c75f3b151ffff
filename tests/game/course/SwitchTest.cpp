// Floor switches, switch groups and their counters, moving platforms, the toggle platform and
// the lift, driven through their trigger and contact hooks with the ball's own collider.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/course/BallTrigger.h"
#include "game/course/GroupCounters.h"
#include "game/course/GroupSwitches.h"
#include "game/course/LiftTrigger.h"
#include "game/course/MoveAndRotate.h"
#include "game/course/PlayformMove.h"
#include "game/course/SingleButton_Ball.h"
#include "game/course/SingleButton_CollapseBridze.h"
#include "game/course/SingleButton_OpenGate.h"
#include "game/course/SwitchParts.h"
#include "game/course/ToggelMove.h"
#include "tests/game/course/CourseFixture.h"

namespace zq {
namespace {

// Far from everything, so only the hooks the tests call see them.
const char* const kBall = R"({"name": "Ball", "tag": "Ball", "position": [100, 0, 0], "components": [
      {"type": "SphereCollider"}, {"type": "RigidBody", "fields": {"useGravity": false}}]},
    {"name": "Crate", "position": [200, 0, 0], "components": [{"type": "SphereCollider"}]})";

// The id and the name are the same word, so a scene field can point at the object with a ref while
// a test finds it by name through animator(). The tests read the triggers and the state of this
// Animator to see what a switch sent.
std::string wing(const char* name) {
  return std::string(R"({"id": ")") + name + R"(", "name": ")" + name +
         R"(", "components": [{"type": "Animator", "fields": {"controller": "Wing"}}]})";
}

// The name serves as id and lookup key here too, as in wing(). The AudioSource counts its own
// starts, which plays() reads, so a sound that is restarted while still playing adds one more.
std::string sound(const char* name) {
  return std::string(R"({"id": ")") + name + R"(", "name": ")" + name +
         R"(", "components": [{"type": "AudioSource", "fields": {"clip": "click"}}]})";
}

// The tests call the hooks themselves instead of letting physics find an overlap. Were the ball to
// touch a switch for real, the hook would run a second time and spoil the trigger and play counts.
class Switches : public test::CourseFixture {
 protected:
  // Sends the entry alone, with no matching exit, and runs at once in the caller's frame. Whatever
  // a test reads before its next step was therefore done by the hook itself and not by a frame
  // update.
  void enter(Component& sw, const char* by = "Ball") { sw.onTriggerEnter(collider(by)); }
  glm::vec4 colour(const char* name) { return t.component<MeshRenderer>(name).getColor("_Color"); }
  int plays(const char* name) { return t.component<AudioSource>(name).playCount(); }
};

// Two entries overlap so that their countdowns can be told apart. The first entry is at 0 s and
// the second at about 3.02 s, one step of 0.02 s plus the run of 3 s. The closes are then due at
// about 5 s and 8.02 s, and the checks sit just before and just after each of them.
TEST_F(Switches, ATimedGateClosesFiveSecondsAfterEachEntry) {
  t.load(std::string(R"({"objects": [)") + kBall + "," + wing("Left") + "," + wing("Right") + "," + sound("Door") + "," +
         sound("Click") + R"(, {"name": "Switch", "components": [{"type": "MeshRenderer"},
    {"type": "BoxCollider", "fields": {"isTrigger": true}},
    {"type": "SingleButton_OpenGate", "fields": {"gate1": {"ref": "Left"}, "gate2": {"ref": "Right"},
      "DoorSound": {"ref": "Door"}, "ButtonSound": {"ref": "Click"}}}]}]})");
  auto& sw = t.component<SingleButton_OpenGate>("Switch");
  // The crate goes first, while the trigger count is still zero. Later the ball would have raised
  // the count and a wrong reaction to the crate would be harder to see.
  enter(sw, "Crate");
  EXPECT_EQ(animator("Left").triggerCount("Open"), 0) << "only the ball presses it";

  enter(sw);
  // Colour and sounds are checked before any step, because the switch sets them inside the hook.
  // The wings need the step that follows, in which the Animator turns the trigger into a state.
  EXPECT_EQ(colour("Switch"), switchparts::kPressed);
  EXPECT_EQ(plays("Door"), 1);
  EXPECT_EQ(plays("Click"), 1);
  t.step();
  EXPECT_EQ(animator("Left").currentState(), "Open");
  EXPECT_EQ(animator("Right").currentState(), "Open");

  t.run(3.0f);
  // A second entry must neither restart nor cancel the countdown that is already running. If it
  // restarted it, the wings would still be open at the check made 5.12 s after the first entry.
  enter(sw);  // again, 3 s after the first
  t.run(1.9f);
  EXPECT_EQ(animator("Left").currentState(), "Open") << "4.9 s after the first entry";
  EXPECT_EQ(animator("Left").triggerCount("Close"), 0);
  t.run(0.2f);
  EXPECT_EQ(animator("Left").triggerCount("Close"), 1);
  EXPECT_EQ(animator("Right").currentState(), "Closed") << "5 s after the first entry";
  EXPECT_EQ(colour("Switch"), switchparts::kClosedAgain);
  // Two entries and one close give three plays, so the door is heard on closing as well as on
  // opening.
  EXPECT_EQ(plays("Door"), 3);

  // This run ends at about 7.92 s, short of the second close at 8.02 s, so the count must still be
  // one. The next 0.2 s carries the scene past it.
  t.run(2.8f);
  EXPECT_EQ(animator("Left").triggerCount("Close"), 1);
  t.run(0.2f);
  EXPECT_EQ(animator("Left").triggerCount("Close"), 2) << "the second entry's own countdown";
  EXPECT_EQ(animator("Right").triggerCount("Close"), 2);
  EXPECT_EQ(animator("Left").currentState(), "Closed");
}

// The switch undoes its own work after 5 s. The step and the run of 5.1 s end at 5.12 s, just past
// that moment, so everything hidden must be back and the halves closed.
TEST_F(Switches, ABridgeSwitchDropsTheBridgeAndHidesItselfForFiveSeconds) {
  t.load(std::string(R"({"objects": [)") + kBall + "," + wing("Half1") + "," + wing("Half2") + "," + sound("Door") +
         R"(, {"id": "base", "name": "Base"},
    {"name": "Switch", "components": [{"type": "MeshRenderer"}, {"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "SingleButton_CollapseBridze", "fields": {"gate1": {"ref": "Half1"}, "gate2": {"ref": "Half2"},
        "DoorSound": {"ref": "Door"}, "Base": {"ref": "base"}}}]}]})");
  auto& sw = t.component<SingleButton_CollapseBridze>("Switch");
  enter(sw);
  t.step();
  EXPECT_EQ(animator("Half1").currentState(), "Open");
  // The switch hides by turning off its renderer, not by deactivating its object. The object can
  // still be looked up here and its countdown goes on to bring everything back.
  EXPECT_FALSE(t.component<MeshRenderer>("Switch").enabled());
  // A lookup by name passes over inactive objects, so null here means hidden and not destroyed.
  // The same lookup finds the base again after the countdown.
  EXPECT_EQ(t.world.find("Base"), nullptr) << "the base is hidden";

  t.run(5.1f);
  EXPECT_EQ(animator("Half2").currentState(), "Closed");
  EXPECT_TRUE(t.component<MeshRenderer>("Switch").enabled());
  EXPECT_NE(t.world.find("Base"), nullptr);
  EXPECT_EQ(colour("Switch"), switchparts::kClosedAgain);
  // One play for the drop and one for the return.
  EXPECT_EQ(plays("Door"), 2);
}

// The axe's Animator starts disabled in the scene, so the trap stands still until the switch
// enables it. Both checks read the flag right after the hook, without a step between.
TEST_F(Switches, ATrapSwitchEnablesTheTrapsAnimatorForGood) {
  t.load(std::string(R"({"objects": [)") + kBall + R"(,
    {"id": "axe", "name": "Axe", "components": [{"type": "Animator", "enabled": false, "fields": {"controller": "Wing"}}]},
    {"name": "Switch", "components": [{"type": "MeshRenderer"}, {"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "SingleButton_Ball", "fields": {"enableAxeAnim": {"ref": "axe"}}}]}]})");
  enter(t.component<SingleButton_Ball>("Switch"), "Crate");
  EXPECT_FALSE(animator("Axe").enabled());
  enter(t.component<SingleButton_Ball>("Switch"));
  EXPECT_TRUE(animator("Axe").enabled());
  EXPECT_EQ(colour("Switch"), switchparts::kPressed);
}

// A group of `switches` switches of type `switchType` under a counter of type `counterType`.
std::string group(const char* counterType, const char* switchType, int switches, const char* counterFields) {
  // The switches become children of the counter because a switch looks for its counter on itself
  // and its ancestors. Tests then reach them by path, for example "Counter/S2".
  std::string s = std::string(R"({"name": "Counter", "components": [{"type": ")") + counterType + R"(", "fields": )" +
                  counterFields + R"(}], "children": [)";
  for (int i = 1; i <= switches; ++i) {
    if (i > 1) s += ",";
    // Each switch refers to an object with the id "Click", so a scene built with group() must also
    // contain sound("Click").
    s += R"({"name": "S)" + std::to_string(i) + R"(", "components": [{"type": "MeshRenderer"},
      {"type": "CapsuleCollider", "fields": {"isTrigger": true}}, {"type": ")" + switchType +
         R"(", "fields": {"ButtonSound": {"ref": "Click"}}}]})";
  }
  return s + "]}";
}

// One row of the group test. `firesAt` is the count at which the counter sends "Open"; it may be
// lower than `switches`, which lets the test press past the value and see the sending stop.
struct GroupCase {
  const char* counter;
  const char* sw;
  int switches;
  int firesAt;
};

class Groups : public Switches, public ::testing::WithParamInterface<GroupCase> {};

// The switches are pressed one by one with three frames after each press, so the counter sees each
// count in turn. With 4 switches and a value of 3, the presses send 0, 0, 3 and 0 triggers. The
// wings remain open after the fourth, since the counter merely stops sending.
TEST_P(Groups, AGateCounterOpensOnlyWhileTheCountStaysOnItsValue) {
  const GroupCase c = GetParam();
  t.load(std::string(R"({"objects": [)") + kBall + "," + wing("Left") + "," + wing("Right") + "," + sound("Click") + "," +
         group(c.counter, c.sw, c.switches, R"({"gate1": {"ref": "Left"}, "gate2": {"ref": "Right"}})") + "]}");
  for (int pressed = 1; pressed <= c.switches; ++pressed) {
    const std::string name = "Counter/S" + std::to_string(pressed);
    auto& sw = *t.object(name).getComponent<GroupSwitchBase>();
    // The trigger count runs on over the whole test, so the triggers of one press are found as the
    // difference from this value.
    const int before = animator("Left").triggerCount("Open");
    enter(sw);
    enter(sw);  // rolling over it again does nothing: its capsule is off
    EXPECT_FALSE(t.object(name).getComponent<CapsuleCollider>()->enabled());
    EXPECT_EQ(t.component<MeshRenderer>(name).getColor("_Color"), switchparts::kPressed);
    t.step(3);
    const int sent = animator("Left").triggerCount("Open") - before;
    EXPECT_EQ(sent, pressed == c.firesAt ? 3 : 0) << pressed << " pressed: \"Open\" every frame at the value only";
  }
  // Each switch was entered twice, yet the counter holds one per switch. With 3 switches it is 3
  // and not 6, and the click count must agree.
  EXPECT_EQ(t.component<GateCounter>("Counter").gateCount, c.switches);
  EXPECT_EQ(plays("Click"), c.switches);
  EXPECT_EQ(animator("Right").currentState(), c.firesAt <= c.switches ? "Open" : "Closed") << "nothing closes it";
}

// The first row fires at 1 of 2, so its second press has to be silent. The other two share the
// same counter type and value but differ in the number of switches: one ends on the value, the
// other goes past it.
INSTANTIATE_TEST_SUITE_P(
    Counters, Groups,
    ::testing::Values(GroupCase{"TwoButton_OpenGate_Parent", "TwoButton_OpenGate", 2, 1},
                      GroupCase{"TwoButton_OpenGate_Parent1", "TwoButton_OpenGate1", 3, 3},
                      GroupCase{"TwoButton_OpenGate_Parent1", "TwoButton_OpenGate1", 4, 3}));

// The counter compares its count when its frame comes, not at the moment of a press. Frames see 0,
// 2 and then 4 here, so the value 3 exists only between two hook calls and no trigger is sent.
TEST_F(Switches, ACountThatPassesTheValueWithoutStoppingNeverFires) {
  t.load(std::string(R"({"objects": [)") + kBall + "," + wing("Left") + "," + sound("Click") + "," +
         group("TwoButton_OpenGate_Parent1", "TwoButton_OpenGate1", 4, R"({"gate1": {"ref": "Left"}})") + "]}");
  enter(*t.object("Counter/S1").getComponent<GroupSwitchBase>());
  enter(*t.object("Counter/S2").getComponent<GroupSwitchBase>());
  // This frame lets the counter see 2. The next two presses must stay without a step between them,
  // or the counter would see 3 and open.
  t.step();
  enter(*t.object("Counter/S3").getComponent<GroupSwitchBase>());
  enter(*t.object("Counter/S4").getComponent<GroupSwitchBase>());  // 2 to 4 within one frame
  t.step(5);
  EXPECT_EQ(animator("Left").triggerCount("Open"), 0);
  EXPECT_EQ(animator("Left").currentState(), "Closed");
}

// The wheel turns 90 degrees a second, which is 1.8 degrees in a step of 0.02 s. Two steps at
// count 1 give 3.6, and one more turn in the frame that notices count 2 gives 5.4. The three steps
// after that add nothing, because the component is disabled by then.
TEST_F(Switches, TheWheelCounterStopsBladeAndWheelAtTwo) {
  t.load(std::string(R"({"objects": [)") + kBall + "," + sound("Click") + "," + sound("Door") + R"(,
    {"id": "blade", "name": "Blade", "components": [{"type": "Animator", "fields": {"controller": "Wing"}}]},
    {"id": "wheel", "name": "Wheel", "components": [{"type": "MoveAndRotate", "fields": {"rotate": [0, 90, 0]}}]},)" +
         group("TwoButton_StopWheel_Parent", "TwoButton_StopWheel", 3,
               R"({"spinBlade": {"ref": "blade"}, "DoorSound": {"ref": "Door"}, "Anim": {"ref": "wheel"}})") +
         "]}");
  enter(*t.object("Counter/S1").getComponent<GroupSwitchBase>());
  t.step(2);
  EXPECT_TRUE(animator("Blade").enabled());
  EXPECT_NEAR(t.object("Wheel").transform().localEulerAngles().y, 3.6f, 1e-3f);
  enter(*t.object("Counter/S2").getComponent<GroupSwitchBase>());
  t.step(4);
  EXPECT_FALSE(animator("Blade").enabled());
  EXPECT_FALSE(t.component<MoveAndRotate>("Wheel").enabled());
  EXPECT_NEAR(t.object("Wheel").transform().localEulerAngles().y, 5.4f, 1e-3f) << "stopped in the first frame at 2";
  EXPECT_EQ(plays("Door"), 4) << "restarted every frame at 2";
  // The third press moves the count off 2, so the sound is no longer restarted and the play count
  // stays at 4.
  enter(*t.object("Counter/S3").getComponent<GroupSwitchBase>());
  t.step(2);
  EXPECT_EQ(plays("Door"), 4);
}

// The switch stands at the top level with no counter above it. The frame and the entry together
// may write the message just once, and the entry must get through without a counter to report to.
TEST_F(Switches, ASwitchWithoutACounterAmongItsAncestorsSaysSoOnce) {
  t.load(std::string(R"({"objects": [)") + kBall + R"(, {"name": "Lost", "components": [
    {"type": "CapsuleCollider", "fields": {"isTrigger": true}}, {"type": "TwoButton_OpenGate"}]}]})");
  t.step();
  enter(t.component<TwoButton_OpenGate>("Lost"));
  EXPECT_EQ(t.logs.count("TwoButton_OpenGate on 'Lost': no TwoButton_OpenGate_Parent on it or its ancestors"), 1u)
      << t.logs.text();
}

// Riding is done by parenting: contact makes the ball a child of the platform, and the end of
// contact releases it. World positions are checked at each change, because a change of parent must
// not move the ball.
TEST_F(Switches, APlatformCarriesTheBallWhileTheyTouch) {
  t.load(std::string(R"({"objects": [)") + kBall + R"(,
    {"name": "Platform", "position": [5, 0, 0], "components": [{"type": "BoxCollider"}, {"type": "PlayformMove"}]},
    {"name": "Other", "components": [{"type": "BoxCollider"}, {"type": "PlayformMove"}]}]})");
  auto& platform = t.component<PlayformMove>("Platform");
  SceneObject& ball = t.object("Ball");
  platform.onCollisionStay(hitBy("Crate"));
  EXPECT_EQ(t.object("Crate").parent(), nullptr) << "only the ball rides";

  platform.onCollisionEnter(hitBy("Ball"));
  EXPECT_EQ(ball.parent(), &t.object("Platform"));
  EXPECT_EQ(ball.transform().position(), glm::vec3(100, 0, 0)) << "it keeps its place in the world";
  // The ball is 95 units from the platform when it is attached, so moving the platform from x = 5
  // to 6 takes the ball from 100 to 101.
  t.object("Platform").transform().setPosition({6, 0, 0});
  EXPECT_EQ(ball.transform().position(), glm::vec3(101, 0, 0)) << "and moves with the platform";

  platform.onCollisionExit(hitBy("Ball"));
  EXPECT_EQ(ball.parent(), nullptr);
  EXPECT_EQ(ball.transform().position(), glm::vec3(101, 0, 0));
  // No enter hook is sent this time. A continuing contact has to be enough to attach the ball
  // again.
  platform.onCollisionStay(hitBy("Ball"));
  EXPECT_EQ(ball.parent(), &t.object("Platform")) << "rolling back on rides again";

  // The ball may reach a new platform before the old one reports the end of contact. A late exit
  // from a platform that is not the parent must therefore leave the ball where it is.
  t.component<PlayformMove>("Other").onCollisionExit(hitBy("Ball"));
  EXPECT_EQ(ball.parent(), &t.object("Platform")) << "another platform lets go only of its own rider";
}

TEST_F(Switches, TheToggleAndTheLiftDriveTheirOwnAnimators) {
  t.load(std::string(R"({"objects": [)") + kBall + R"(,
    {"id": "toggle", "name": "Toggle", "components": [{"type": "Animator", "fields": {"controller": "Wing"}}, {"type": "ToggelMove"}]},
    {"id": "lift", "name": "Lift", "components": [{"type": "Animator", "fields": {"controller": "Wing"}}, {"type": "LiftTrigger"}]},
    {"name": "Floor", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "BallTrigger",
      "fields": {"onEnter": [{"target": "lift", "component": "LiftTrigger", "operation": "LiftStart"}]}}]}]})");
  t.step();
  auto& toggle = t.component<ToggelMove>("Toggle");
  // The state is read without a step, so MoveRight and MoveLeft must change it directly and not
  // through a trigger that waits for the next frame.
  toggle.MoveRight();
  EXPECT_EQ(animator("Toggle").currentState(), "toggelmoveRight");
  toggle.MoveLeft();
  EXPECT_EQ(animator("Toggle").currentState(), "toggelmoveLeft");

  EXPECT_FALSE(t.component<LiftTrigger>("Lift").IsMoving);
  auto& floor = t.component<BallTrigger>("Floor");
  floor.onTriggerEnter(collider("Crate"));
  EXPECT_FALSE(animator("Lift").getBool("LiftMove"));
  // The entry reaches the lift through the scene's own event list: the floor's `onEnter` names the
  // target, the component and the operation "LiftStart". A misspelt name in that list would show
  // up here as a lift that stays still.
  floor.onTriggerEnter(collider("Ball"));
  EXPECT_TRUE(animator("Lift").getBool("LiftMove"));
  // 100 steps are 2 s, in which the ball sends no exit.
  t.step(100);
  EXPECT_TRUE(animator("Lift").getBool("LiftMove")) << "nothing sets it back";
}

}  // namespace
}  // namespace zq
