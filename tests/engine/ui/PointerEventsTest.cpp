#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace zq {
namespace {

using test::UiProbe;
using test::UiTest;

// A direction button: pointer down holds, pointer up or leaving the button lets go.
std::string holdButton(const std::string& name, const std::string& op, float x) {
  return R"({"name": ")" + name + R"(", "components": [)" + UiTest::rect(x, 100, 100, 100) + R"(,
      {"type": "Image"},
      {"type": "EventTrigger", "fields": {
        "pointerDown": [{"target": "probe", "component": "UiProbe", "operation": ")" + op + R"(ButtonStay"}],
        "pointerUp":   [{"target": "probe", "component": "UiProbe", "operation": ")" + op + R"(ButtonEscape"}],
        "pointerExit": [{"target": "probe", "component": "UiProbe", "operation": ")" + op + R"(ButtonEscape"}]}}]})";
}

TEST_F(UiTest, TwoPointersHoldTwoButtonsAtOnce) {
  ASSERT_TRUE(loadCanvas(holdButton("Left", "Left", 100) + "," + holdButton("Up", "Up", 300)));
  script.at(1, InputEvent::touchDown(0, {150, 150}));
  script.at(2, InputEvent::touchDown(1, {350, 150}));
  script.at(3, InputEvent::touchMove(0, {160, 140}));  // moving on the button keeps it held
  script.at(4, InputEvent::touchUp(0, {160, 140}));
  script.at(5, InputEvent::touchMove(1, {350, 400}));  // the second finger slides off its button
  script.at(6, InputEvent::touchUp(1, {350, 400}));

  struct Expect {
    bool left, up;
  };
  const Expect frames[] = {{true, false}, {true, true}, {true, true}, {false, true}, {false, false}, {false, false}};
  for (int f = 0; f < 6; ++f) {
    t.step();
    EXPECT_EQ(probe().left, frames[f].left) << "frame " << f + 1;
    EXPECT_EQ(probe().up, frames[f].up) << "frame " << f + 1;
  }
  // The release after sliding off lets go again, which the flags tolerate.
  EXPECT_EQ(probe().calls, (std::vector<std::string>{"LeftStay", "UpStay", "LeftEscape", "LeftEscape", "UpEscape",
                                                     "UpEscape"}));
}

TEST_F(UiTest, ScriptsPressNamedButtons) {
  ASSERT_TRUE(loadCanvas(holdButton("Left", "Left", 100)));
  std::string error;
  ASSERT_TRUE(script.loadText(R"({"events": [
      {"frame": 1, "type": "buttonHold", "widget": "Left", "id": 3, "hold": 2},
      {"frame": 4, "type": "buttonDown", "widget": "Nowhere"}]})",
                              "press.json", error))
      << error;
  t.step();
  EXPECT_TRUE(probe().left);
  t.step(2);
  EXPECT_FALSE(probe().left);
  t.step();
  EXPECT_TRUE(t.logs.contains("no on-screen widget named 'Nowhere'"));
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  // A button with a label child on top of it: the label is hit, the click bubbles to the button.
  ASSERT_TRUE(loadCanvas(R"({"name": "Button", "components": [)" + rect(100, 100, 200, 80) + R"(,
      {"type": "Image"},
      {"type": "Button", "fields": {"onClick": [{"target": "probe", "component": "UiProbe", "operation": "Ping"}]}}],
     "children": [{"name": "Label", "components": [)" + rect(0, 0, 200, 80) + R"(, {"type": "Text"}]}]})"));
  Button& button = t.component<Button>("Canvas/Button");
  const auto clicks = [&] { return probe().calls.size(); };

  script.tap(1, 0, {150, 120});  // down on 1, up on 2
  t.step(2);
  EXPECT_EQ(clicks(), 1u);

  script.at(3, InputEvent::touchDown(0, {150, 120}));  // press, slide off, release elsewhere
  script.at(4, InputEvent::touchMove(0, {600, 500}));
  script.at(5, InputEvent::touchUp(0, {600, 500}));
  t.step(3);
  EXPECT_EQ(clicks(), 1u);

  script.at(6, InputEvent::touchDown(0, {150, 120}));  // a cancelled touch never clicks
  script.at(7, InputEvent::touchCancel(0));
  t.step(2);
  EXPECT_EQ(clicks(), 1u);

  script.click(8, {150, 120});  // the mouse clicks as well, and the button shows it is hovered
  t.step();
  EXPECT_EQ(button.state(), SelectionState::Pressed);
  t.step();
  EXPECT_EQ(clicks(), 2u);
  EXPECT_EQ(button.state(), SelectionState::Highlighted);

  button.interactable = false;
  script.click(10, {150, 120});
  t.step(2);
  EXPECT_EQ(clicks(), 2u);
  EXPECT_EQ(button.state(), SelectionState::Disabled);
}

TEST_F(UiTest, TopMostRaycastTargetIsHit) {
  // Two canvases; the earlier one in the scene has the higher sort order, so it is on top.
  ASSERT_TRUE(t.load(R"({"objects": [
    {"name": "Top", "components": [{"type": "Canvas", "fields": {"sortOrder": 5}}], "children": [
      {"name": "TopImage", "components": [)" + rect(0, 0, 100, 100) + R"(, {"type": "Image"}]}]},
    {"name": "Bottom", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "components": [)" + rect(0, 0, 400, 400) + R"(, {"type": "Image"}]},
      {"name": "Front", "components": [)" + rect(200, 0, 200, 200) + R"(, {"type": "Image"}]},
      {"name": "Glass", "components": [)" + rect(200, 0, 100, 100) +
                     R"(, {"type": "Image", "fields": {"raycastTarget": false}}]},
      {"name": "Faded", "components": [)" + rect(0, 200, 100, 100) + R"(, {"type": "Image"},
         {"type": "CanvasGroup", "fields": {"blocksRaycasts": false}}]},
      {"name": "Hidden", "active": false, "components": [)" + rect(0, 300, 100, 100) + R"(, {"type": "Image"}]}]}]})"));
  UiEventSystem& ui = *UiEventSystem::of(t.world);
  const std::pair<glm::vec2, const char*> cases[] = {
      {{50, 50}, "TopImage"}, {{250, 50}, "Front"}, {{150, 150}, "Back"}, {{50, 250}, "Back"},
      {{50, 350}, "Back"},    {{399, 399}, "Back"}, {{400, 50}, nullptr},  {{-1, 50}, nullptr},
  };
  for (const auto& [point, name] : cases) {
    Graphic* g = ui.raycast(point);
    if (!name) {
      EXPECT_EQ(g, nullptr) << point.x << "," << point.y;
    } else {
      ASSERT_NE(g, nullptr) << name;
      EXPECT_EQ(g->object().name(), name) << point.x << "," << point.y;
    }
  }
}

// Reports press and drag positions in its own rectangle, as a joystick background does.
struct LocalPointProbe : Component, PointerDownHandler, DragHandler, PointerUpHandler, BeginDragHandler {
  std::vector<glm::vec2> points;
  int drags = 0;
  int begins = 0;
  bool released = false;
  void note(const PointerEventData& e) {
    glm::vec2 local;
    if (screenPointToLocalPoint(*object().getComponent<RectTransform>(), e.position, local)) points.push_back(local);
  }
  void onPointerDown(PointerEventData& e) override { note(e); }
  void onBeginDrag(PointerEventData&) override { ++begins; }
  void onDrag(PointerEventData& e) override {
    ++drags;
    note(e);
  }
  void onPointerUp(PointerEventData&) override { released = true; }
};

TEST_F(UiTest, DragIsConvertedToTheWidgetsLocalPoint) {
  // The canvas fits 640 x 360 to the 1280 x 720 screen: two pixels per unit. The joystick
  // background is 300 x 300 units with its pivot at its lower-left corner, at (100, 50) units.
  ASSERT_TRUE(loadCanvas(R"({"name": "Stick", "components": [)" + rect(100, 50, 300, 300) + R"(, {"type": "Image"}]})",
                         R"({"scaleMode": 1, "referenceResolution": [640, 360]})"));
  auto& stick = t.object("Canvas/Stick").addComponent<LocalPointProbe>();
  const glm::vec2 origin(200, 100);  // pixels of local (0, 0)
  script.at(1, InputEvent::touchDown(3, origin + glm::vec2(20, 20)));
  script.at(2, InputEvent::touchMove(3, origin + glm::vec2(30, 20)));  // 10 px: reaches the drag threshold
  script.at(3, InputEvent::touchMove(3, origin + glm::vec2(450, 300)));
  script.at(4, InputEvent::touchMove(3, origin + glm::vec2(600, 600)));  // beyond the rectangle: still dragging
  script.at(5, InputEvent::touchUp(3, origin + glm::vec2(600, 600)));
  t.step(5);
  EXPECT_EQ(stick.points, (std::vector<glm::vec2>{{10, 10}, {15, 10}, {225, 150}, {300, 300}}));
  EXPECT_EQ(stick.begins, 1);
  EXPECT_EQ(stick.drags, 3);
  EXPECT_TRUE(stick.released);

  // A move shorter than the threshold is no drag.
  script.at(6, InputEvent::touchDown(4, origin + glm::vec2(20, 20)));
  script.at(7, InputEvent::touchMove(4, origin + glm::vec2(25, 20)));
  t.step(2);
  EXPECT_EQ(stick.drags, 3);
}

TEST_F(UiTest, RectTransformLayout) {
  // Parent 400 x 200 at pixel (100, 100) on a canvas of scale 2 (screen 1280 x 720 from 640 x 360).
  ASSERT_TRUE(loadCanvas(
      R"({"name": "Parent", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0],
          "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [50, 50], "sizeDelta": [200, 100]}}],
        "children": [{"name": "Child", "components": [{"type": "RectTransform"}]}]})",
      R"({"scaleMode": 1, "referenceResolution": [640, 360]})"));
  RectTransform& child = t.component<RectTransform>("Canvas/Parent/Child");
  struct Case {
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec3 scale;
    UiRect screen;
  };
  const Case cases[] = {
      // Centred 100 x 100 in the parent's middle.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {1, 1, 1}, {200, 100, 200, 200}},
      // Stretched over the parent, inset 10 units each side.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {1, 1, 1}, {120, 120, 360, 160}},
      // Anchored at the top-right corner, pivot at its own top-right, moved left 5.
      {{1, 1}, {1, 1}, {1, 1}, {-5, 0}, {40, 20}, {1, 1, 1}, {410, 260, 80, 40}},
      // Half scale about the centre pivot.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 0.5f, 1}, {250, 150, 100, 100}},
  };
  for (const Case& c : cases) {
    child.anchorMin = c.anchorMin;
    child.anchorMax = c.anchorMax;
    child.pivot = c.pivot;
    child.anchoredPosition = c.anchoredPosition;
    child.sizeDelta = c.sizeDelta;
    child.transform().setLocalScale(c.scale);
    const UiRect r = child.screenRect();
    EXPECT_NEAR(r.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(r.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(r.width, c.screen.width, 1e-3f);
    EXPECT_NEAR(r.height, c.screen.height, 1e-3f);
    glm::vec2 local;
    ASSERT_TRUE(screenPointToLocalPoint(child, r.min(), local));
    EXPECT_NEAR(local.x, child.rect().x, 1e-3f);
    EXPECT_NEAR(local.y, child.rect().y, 1e-3f);
  }
  // Moving by screen position, as a tween does: the pivot lands on the pixel.
  child.setScreenPosition({640, 360});
  EXPECT_NEAR(child.screenPosition().x, 640.0f, 1e-3f);
  EXPECT_NEAR(child.screenPosition().y, 360.0f, 1e-3f);
  // A widget scaled to nothing has no local point.
  child.transform().setLocalScale({0, 1, 1});
  glm::vec2 untouched(7, 7);
  EXPECT_FALSE(screenPointToLocalPoint(child, {300, 200}, untouched));
  EXPECT_EQ(untouched, glm::vec2(7, 7));
}

}  // namespace
}  // namespace zq
