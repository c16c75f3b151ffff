/*
 * Loads widgets whose events are bound to operations by JSON, drives them with scripted touches
 * and compares the calls a probe component recorded. The first test is one long sequence: frame
 * numbers, widget values and the recorded calls carry over from step to step. The second loads a
 * faulty binding into a fresh world each time and expects the load to fail with a message naming
 * the field and the reason.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace zq {
namespace {

using test::UiTest;

// Builds one binding to the probe as JSON text. The argument is pasted in as it stands, so a
// string has to bring its own quotes, as in "\"loud\""; an empty one leaves the key out, and the
// operation then gets the event's value, if there is one.
std::string bind(const std::string& op, const std::string& argument = "") {
  return R"({"target": "probe", "component": "UiProbe", "operation": ")" + op + "\"" +
         (argument.empty() ? "" : ", \"argument\": " + argument) + "}";
}

TEST_F(UiTest, BindingsCallOperationsWithArguments) {
  ASSERT_TRUE(loadCanvas(
      R"({"id": "button", "name": "Button", "components": [)" + rect(0, 0, 100, 50) + R"(, {"type": "Image"},
          {"type": "Button", "fields": {"onClick": [)" + bind("SetQuality", "3") + R"(,
             {"target": "panel", "component": "GameObject", "operation": "SetActive", "argument": false}]}}]},
        {"id": "panel", "name": "Panel", "components": [)" + rect(0, 600, 10, 10) + R"(, {"type": "Image"}]},
        {"name": "Toggle", "components": [)" + rect(200, 0, 50, 50) + R"(, {"type": "Image"},
          {"type": "Toggle", "fields": {"isOn": false, "onValueChanged": [)" + bind("SetFlag") + "," +
      bind("SetFlag", "false") + "," + bind("Ping") + R"(]}}]},
        {"name": "Slider", "components": [)" + rect(300, 0, 200, 20) + R"(, {"type": "Image"},
          {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "wholeNumbers": true,
             "onValueChanged": [)" + bind("SetVolume") + R"(]}}]},
        {"id": "caption", "name": "Caption", "components": [)" + rect(0, 650, 10, 10) + R"(, {"type": "Text"}]},
        {"name": "Dropdown", "components": [)" + rect(600, 400, 200, 40) + R"(, {"type": "Image"},
          {"type": "Dropdown", "fields": {"options": ["Low", "Medium", "High"], "value": 1,
             "captionText": {"ref": "caption"}, "onValueChanged": [)" + bind("SetQuality") + R"(]}}]})"));
  // Held by reference, so clearing it empties the probe's own record before the next widget is
  // tried.
  auto& calls = probe().calls;
  // The caption is filled from option 1 during the load, before any value has changed.
  EXPECT_EQ(t.component<Text>("Canvas/Caption").text, "Medium");

  script.tap(1, 0, {50, 25});  // button: its own argument, and an object operation
  // A tap presses on its frame and releases on the next, so the frames scripted and the steps
  // taken must stay in line: frames 1 and 2 here, then 3 and 4 for the toggle, and 5 to 7 for the
  // slider.
  t.step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Quality 3"}));
  EXPECT_FALSE(t.world.find("Canvas/Panel")->activeSelf());

  calls.clear();
  script.tap(3, 0, {225, 25});  // toggle on: the value where no argument is bound
  t.step(2);
  EXPECT_TRUE(t.component<Toggle>("Canvas/Toggle").isOn());
  // The calls come in the order the bindings are listed. The second has its own argument, which
  // wins over the toggle's new value.
  EXPECT_EQ(calls, (std::vector<std::string>{"Flag true", "Flag false", "Ping"}));

  calls.clear();
  // The slider is 200 wide from x = 300, so x = 450 is 150 / 200 = 0.75 of the way: 7.5, which
  // whole numbers round to 8.
  script.drag(5, 0, {300, 10}, {450, 10}, 1);  // slider: press at 0, drag to 3/4 of 10, rounded
  t.step(3);
  EXPECT_FLOAT_EQ(t.component<Slider>("Canvas/Slider").value(), 8.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Volume 8.000000"}));

  calls.clear();
  Dropdown& dropdown = t.component<Dropdown>("Canvas/Dropdown");
  script.tap(8, 0, {700, 420});  // opens the list
  t.step(2);
  EXPECT_TRUE(dropdown.isExpanded());
  // The point is 100 pixels below the widget's lower edge at y = 400; with rows as high as the
  // widget, 100 / 40 = 2.5 falls in row 2, "High".
  EXPECT_EQ(dropdown.optionAt({700, 300}), 2);
  script.tap(10, 0, {700, 300});  // third row, below the widget
  t.step(2);
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(t.component<Text>("Canvas/Caption").text, "High");
  EXPECT_EQ(calls, (std::vector<std::string>{"Quality 2"}));

  script.tap(12, 0, {700, 420});  // open, then a press elsewhere only closes it
  script.tap(14, 0, {50, 25});
  t.step(4);
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(calls.size(), 1u);  // the press that closed the list did not click the button

  // Code setting a value notifies as well, unless told not to; the same value does not.
  calls.clear();
  dropdown.setValue(2);
  dropdown.setValueWithoutNotify(0);
  t.component<Slider>("Canvas/Slider").setValue(42.0f);  // clamped to the maximum
  // A single entry covers all three lines above: the first repeats the current value, the second
  // is silent, and only the slider's change from 8 to 10 is reported.
  EXPECT_EQ(calls, (std::vector<std::string>{"Volume 10.000000"}));
}

TEST_F(UiTest, BadBindingsFailTheLoadAndSayWhere) {
  const std::pair<std::string, const char*> cases[] = {
      {bind("SetVolume", "\"loud\""), "a number argument"},
      {bind("Ping", "1"), "takes no argument"},
      {bind("NoSuchOperation"), "has no operation 'NoSuchOperation'"},
  };
  for (const auto& [binding, fragment] : cases) {
    World world;
    // A new capture for each case keeps a message from an earlier one from satisfying the checks
    // below.
    LogCapture logs;
    world.scenes().addSceneText("Bad", R"({"objects": [
      {"id": "probe", "name": "Probe", "components": [{"type": "UiProbe"}]},
      {"name": "Slider", "components": [{"type": "Slider", "fields": {"onValueChanged": [)" + binding + "]}}]}]}");
    EXPECT_FALSE(world.scenes().loadNow("Bad")) << binding;
    EXPECT_TRUE(logs.contains("Slider.onValueChanged")) << logs.text();
    EXPECT_TRUE(logs.contains(fragment)) << logs.text();
  }
}

}  // namespace
}  // namespace zq
