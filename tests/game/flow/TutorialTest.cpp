// The tutorial scene driven by real swipes on the screen, and the paged help messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/tutorial.h"
#include "game/flow/tutorialText.h"
#include "tests/support/FlowFixture.h"

namespace zq {
namespace {

using test::FlowTest;

// The scene begins at its first lesson, with the right hand and the first text shown. The
// detector's events are wired to the tutorial by name, so a test stroke passes through touch
// input, swipe detection and event call before anything changes.
constexpr const char* kTutorialScene = R"(
  {"id": "rightHand", "name": "RightHand"}, {"id": "leftHand", "name": "LeftHand", "active": false},
  {"id": "text1", "name": "Text1"}, {"id": "text2", "name": "Text2", "active": false},
  {"id": "text3", "name": "Text3", "active": false},
  {"id": "left", "name": "LeftBtn", "active": false}, {"id": "right", "name": "RightBtn", "active": false},
  {"id": "up", "name": "UpBtn", "active": false}, {"id": "down", "name": "DownBtn", "active": false},
  {"id": "tutorial", "name": "Tutorial", "components": [{"type": "tutorial", "fields": {
    "swipeLeftHand": {"ref": "leftHand"}, "swipeRightHand": {"ref": "rightHand"},
    "leftBtn": {"ref": "left"}, "rightBtn": {"ref": "right"}, "upBtn": {"ref": "up"}, "downBtn": {"ref": "down"},
    "text1": {"ref": "text1"}, "text2": {"ref": "text2"}, "text3": {"ref": "text3"}}}]},
  {"name": "Swipes", "components": [{"type": "SwipeDetector", "fields": {
    "onSwipeRight": [{"target": "tutorial", "component": "tutorial", "operation": "swipingRight"}],
    "onSwipeLeft": [{"target": "tutorial", "component": "tutorial", "operation": "swipingLeft"}]}}]})";

class TutorialScene : public FlowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load(kTutorialScene, "Tutorial"));
    t.step();
  }
  /// A finger stroke from `from` to `to` over four frames, starting next frame; runs it.
  void swipe(glm::vec2 from, glm::vec2 to) {
    // The finger goes down at f, moves at f + 1 to f + 4 and lifts at f + 5, which is why six
    // steps are run. From x 400 to 900 each move covers a quarter, 125 pixels.
    const std::uint64_t f = t.world.time().frameCount() + 1;
    script.at(f, InputEvent::touchDown(0, from));
    for (int i = 1; i <= 4; ++i) script.at(f + i, InputEvent::touchMove(0, from + (to - from) * (i / 4.0f)));
    script.at(f + 5, InputEvent::touchUp(0, to));
    t.step(6);
  }
  tutorial& scene() { return t.component<tutorial>("Tutorial"); }
};

// The right swipe swaps hand and text for the second lesson, and the left swipe then shows the
// buttons and starts the countdown. The slight vertical drift of 20 pixels must not spoil either
// swipe.
TEST_F(TutorialScene, ARightThenALeftSwipeShowTheButtonsAndEndTheTutorialEightSecondsLater) {
  swipe({400, 300}, {900, 320});
  EXPECT_TRUE(active("LeftHand"));
  EXPECT_TRUE(active("Text2"));
  EXPECT_FALSE(active("RightHand"));
  EXPECT_FALSE(active("Text1"));
  EXPECT_FALSE(active("UpBtn"));

  swipe({900, 300}, {400, 280});
  for (const char* shown : {"LeftBtn", "RightBtn", "UpBtn", "DownBtn", "Text3"}) EXPECT_TRUE(active(shown)) << shown;
  EXPECT_FALSE(active("LeftHand"));
  ASSERT_TRUE(scene().countStart);
  EXPECT_EQ(scene().countAfterFinish, 0.0f) << "the swipe ended after this frame's physics step";
  EXPECT_EQ(prefs().readInt(prefkey::TutorialCompleted), 0);
  // Eight seconds at 0.02 per step are 400 steps, and the change comes with the one after.
  // TutorialCompleted is still 0 before this and 1 only once the end is reached.
  EXPECT_EQ(framesUntil("EndTutorial", 500), 401);
  EXPECT_EQ(prefs().readInt(prefkey::TutorialCompleted), 1);
}

TEST_F(TutorialScene, SwipesOutOfOrderShortOrUpwardAreIgnored) {
  swipe({900, 300}, {400, 300});  // left before right
  swipe({400, 300}, {500, 300});  // too short: under 15 % of the width
  // 200 pixels sideways against 500 upward, so the stroke is long enough but not a sideways swipe.
  swipe({600, 100}, {800, 600});  // more up than sideways
  // The flags tell which swipe the scene is waiting for: swipeRight is still set after the three
  // ignored strokes, and swipeLeft is set once the right swipe is done.
  EXPECT_TRUE(scene().swipeRight);
  EXPECT_TRUE(active("RightHand"));
  EXPECT_FALSE(active("LeftHand"));
  swipe({400, 300}, {900, 300});
  swipe({400, 300}, {900, 300});  // a second right swipe changes nothing
  EXPECT_TRUE(scene().swipeLeft);
  EXPECT_FALSE(scene().countStart);
  // Leaving before the end keeps the tutorial open for the next play.
  ASSERT_TRUE(load(kTutorialScene, "Tutorial"));
  // 450 steps are more than the 401 a countdown needs, so one that started without the swipes
  // would have stored the mark by now.
  t.step(450);
  EXPECT_EQ(prefs().readInt(prefkey::TutorialCompleted), 0);
}

// The detector's event switches the button off, so the button's own state shows whether a swipe
// was recognised. The control covers the 300 by 300 pixels at the origin corner.
TEST_F(FlowTest, AStrokeThatBeginsOnAControlBelongsToTheControl) {
  ASSERT_TRUE(load(R"({"id": "swipes", "name": "Swipes", "components": [{"type": "SwipeDetector", "fields": {
      "onSwipeRight": [{"target": "probeButton", "component": "Button", "operation": "SetInteractable", "argument": false}]}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"id": "probeButton", "name": "Control", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                             "sizeDelta": [300, 300]}},
        {"type": "Image"}, {"type": "Button"}]}]})"));
  t.step();
  const auto stroke = [&](glm::vec2 from, glm::vec2 to) {
    const std::uint64_t f = t.world.time().frameCount() + 1;
    script.at(f, InputEvent::touchDown(0, from)).at(f + 1, InputEvent::touchMove(0, to)).at(f + 2, InputEvent::touchUp(0, to));
    t.step(3);
  };
  const Button& control = t.component<Button>("Canvas/Control");
  // The stroke starts inside the control and ends far outside it; only the starting point counts.
  stroke({150, 150}, {900, 150});
  EXPECT_TRUE(control.interactable) << "began on the button";
  // A stroke of similar length from a point outside the control does fire the event, which shows
  // that the first was ignored for where it began and not for its shape.
  stroke({400, 500}, {1000, 500});
  EXPECT_FALSE(control.interactable) << "began on open screen";
}

std::string pagedMessages(int count) {
  std::string objects, refs;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    // Every message starts hidden, the first included, so Message0 can only be shown by the
    // component.
    objects += R"({"id": "m)" + n + R"(", "name": "Message)" + n + R"(", "active": false},)";
    refs += std::string(i ? ", " : "") + R"({"ref": "m)" + n + R"("})";
  }
  return objects + R"({"id": "next", "name": "Next"}, {"id": "previous", "name": "Previous"},
    {"name": "Help", "components": [{"type": "tutorialText", "fields": {"TutorialText": [)" + refs +
         R"(], "NextButton": {"ref": "next"}, "PreviousButton": {"ref": "previous"}}}]})";
}

// PreviousMessage stops at ID 0 and NextMessage at the last message, and each move hides the
// message it leaves.
TEST_F(FlowTest, HelpMessagesPageForwardAndBack) {
  struct Case {
    int messages;
    bool nextHiddenAtTheEnd;  // the tenth message counts as the last whatever the length
  };
  for (const Case c : {Case{10, true}, Case{5, false}, Case{12, true}}) {
    ASSERT_TRUE(load(pagedMessages(c.messages)));
    t.step();
    tutorialText& help = t.component<tutorialText>("Help");
    EXPECT_TRUE(active("Message0"));
    EXPECT_FALSE(active("Previous"));
    help.PreviousMessage();  // nothing before the first
    EXPECT_EQ(help.ID, 0);
    EXPECT_TRUE(active("Message0"));
    // Nine calls lead from 0 to 9 with ten or twelve messages. With five, the fourth call reaches
    // ID 4 and the other five change nothing.
    for (int i = 0; i < 9; ++i) help.NextMessage();
    const int last = std::min(9, c.messages - 1);
    EXPECT_EQ(help.ID, last) << c.messages;
    EXPECT_TRUE(active("Message" + std::to_string(last)));
    EXPECT_FALSE(active("Message" + std::to_string(last - 1)));
    // With five messages Next stays visible even on the last one, because ID 9 is never reached.
    EXPECT_EQ(active("Next"), !c.nextHiddenAtTheEnd) << c.messages;
    EXPECT_TRUE(active("Previous"));
    // Paging all the way back must restore the first state, with Previous hidden and Next shown
    // again.
    for (int i = 0; i < last; ++i) help.PreviousMessage();
    EXPECT_EQ(help.ID, 0);
    EXPECT_FALSE(active("Previous"));
    EXPECT_TRUE(active("Next"));
  }
}

}  // namespace
}  // namespace zq
