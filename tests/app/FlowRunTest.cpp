// The game from launch, headless, on one save folder: a fresh save plays the intro, the start
// menu, the tutorial, the level selector and the first course to its win and on to the second;
// the next launch on that save goes from the start menu straight to the level selector.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "engine/log/Log.h"
#include "tests/engine/prefs/TempFolder.h"

namespace zq {
namespace {

struct FlowPlay {
  nlohmann::ordered_json summary;
  std::vector<std::string> scenes;  // every scene loaded, in order
};

FlowPlay play(const std::string& script, const std::string& saveDir) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/" + script;
  o.saveDir = saveDir;
  o.printPrefs = true;
  LogCapture logs;
  FlowPlay run{runHeadless(o), {}};
  const std::regex loaded("scene '(.*)' loaded");
  for (const LogLine& line : logs.lines()) {
    std::smatch m;
    if (std::regex_search(line.text, m, loaded)) run.scenes.push_back(m[1]);
  }
  return run;
}

TEST(FlowRun, AFreshSavePlaysTheTutorialOnceOnTheWayToTheCourses) {
  test::TempFolder save;
  const FlowPlay first = play("Flow-first-launch.json", save.path());
  ASSERT_FALSE(first.summary.contains("error")) << first.summary.dump();
  EXPECT_EQ(first.scenes, (std::vector<std::string>{"Intro", "StartMenu", "LoadTutorial", "Tutorial", "EndTutorial",
                                                    "LoadAScene", "LevelSelector", "Level1", "StartNewScene", "Level2"}));
  EXPECT_EQ(first.summary["scene"], "Level2");
  EXPECT_EQ(first.summary["errors"], 0);
  const auto& prefs = first.summary["prefs"];
  EXPECT_EQ(prefs["FirstTime"], 1);
  EXPECT_EQ(prefs["GameOpen"], 1);
  EXPECT_EQ(prefs["TutorialCompleted"], 1);
  EXPECT_EQ(prefs["LevelPassed"], 2) << "Level1's finish opened Level2";
  EXPECT_EQ(prefs["NextLevel"], "Level3");
  EXPECT_EQ(prefs["ActiveChapter"], 1);

  const FlowPlay second = play("Flow-returning.json", save.path());
  ASSERT_FALSE(second.summary.contains("error")) << second.summary.dump();
  EXPECT_EQ(second.scenes, (std::vector<std::string>{"Intro", "StartMenu", "LevelSelector"}));
  EXPECT_EQ(second.summary["errors"], 0);
  EXPECT_EQ(second.summary["prefs"]["GameOpen"], 2);
  EXPECT_EQ(second.summary["prefs"]["LevelPassed"], 2) << "progress came back from the save";
}

}  // namespace
}  // namespace zq
