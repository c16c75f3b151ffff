// The shooter menu's loader: the shown percentage's two speeds, its texts, the key that lets
// the loaded scene in, and a scene that is not in the build.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/shooter/ui/MenuManager.h"
#include "tests/game/shooter/ShooterInputFixture.h"

namespace zq {
namespace {

using Strikeframe::UI::MenuManager;

class MenuLoadTest : public test::ShooterInputTest {
 protected:
  /// The menu scene, and "Target": 450 objects, which the background load builds over five frames.
  void load(const std::string& levelName) {
    std::string objects;
    for (int i = 0; i < 450; ++i) objects += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + R"("})";
    t.world.scenes().addSceneText("Target", R"({"objects": [)" + objects + "]}");
    ASSERT_TRUE(t.load(R"({"objects": [
        {"name": "Menu", "components": [{"type": "MenuManager", "fields": {
          "levelName": ")" + levelName + R"(", "openLoadedSceneKey": "Space", "compliteLoadingText": "Press Space",
          "loadingBar": {"ref": "bar"}, "loadingText": {"ref": "status"}, "progress": {"ref": "percent"}}}]},
        {"id": "bar", "name": "Bar", "active": false, "children": [
          {"id": "status", "name": "Status", "components": [{"type": "Text", "fields": {"text": "Loading"}}]},
          {"id": "percent", "name": "Percent", "components": [{"type": "Text"}]}]}]})",
                       "Menu"));
    frame();
  }
  MenuManager& menu() { return t.component<MenuManager>("Menu"); }
  std::string text(const char* name) { return t.component<Text>(name).text; }
};

TEST_F(MenuLoadTest, CountsUpAtThreeWhileBuildingAndAtAHundredOnceBuiltThenWaitsForTheKey) {
  load("Target");
  menu().LoadScene();
  EXPECT_NE(t.world.find("Bar"), nullptr) << "the bar shows";
  EXPECT_EQ(text("Percent"), "0%");
  std::vector<float> steps;
  float last = menu().GetLoadingProgress();
  for (int i = 0; i < 200 && last < 100.0f; ++i) {
    frame();
    // Each frame shows what the one before reached, in whole percents, then moves on.
    EXPECT_EQ(text("Percent"), std::to_string(static_cast<int>(last)) + "%");
    steps.push_back(menu().GetLoadingProgress() - last);
    last = menu().GetLoadingProgress();
  }
  ASSERT_EQ(last, 100.0f);
  steps.pop_back();  // the last step only tops up to 100
  int building = 0;
  while (building < static_cast<int>(steps.size()) && std::abs(steps[building] - 0.06f) < 1e-4f) ++building;
  EXPECT_GE(building, 4) << "3 a second over the frames the scene takes to build";
  for (std::size_t i = building; i < steps.size(); ++i) EXPECT_NEAR(steps[i], 2.0f, 1e-4f) << "frame " << i;
  frame();
  EXPECT_EQ(text("Percent"), "") << "no \"%\" at 100";
  EXPECT_EQ(text("Status"), "Press Space");
  t.run(2.0f);
  EXPECT_EQ(t.world.scenes().currentName(), "Menu") << "held back until the key";
  frameWith(InputEvent::keyDown(Key::Space));
  EXPECT_EQ(t.world.scenes().currentName(), "Target");
}

TEST_F(MenuLoadTest, ASceneOutsideTheBuildIsOneLogLineAndTheMenuStays) {
  load("Nowhere");
  t.logs.clear();
  menu().LoadScene();
  t.run(1.0f);
  EXPECT_EQ(t.logs.count(LogLevel::Error), 1u) << t.logs.text();
  EXPECT_EQ(t.world.find("Bar"), nullptr);
  EXPECT_EQ(menu().GetLoadingProgress(), 0.0f);
  EXPECT_EQ(t.world.scenes().currentName(), "Menu");
}

}  // namespace
}  // namespace zq
