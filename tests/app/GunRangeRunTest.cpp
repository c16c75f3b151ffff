// The shooter's menus headless, each with its script from content/inputs: the home menu's gun
// range (target levels into the play scene's target game, the ball list into its ball game,
// the showroom's purchase into the free range), a fresh save through the first two target
// levels and back home between them, the free range and its way home, and the gun shop with its
// way back.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/PlaySession.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneManager.h"
#include "game/shooter/levels/GunTags.h"
#include "tests/engine/prefs/TempFolder.h"

namespace zq {
namespace {

struct MenuRun {
  const char* name;
  const char* scene;
  const char* script;
  std::vector<std::string> seeded;
  std::vector<std::string> scenes;  // every scene loaded, in order
  std::vector<std::pair<const char*, int>> saved;
  std::vector<const char*> unsaved;
};

void PrintTo(const MenuRun& run, std::ostream* os) { *os << run.name; }

class GunRangeRun : public ::testing::TestWithParam<MenuRun> {};

TEST_P(GunRangeRun, EndsWhereItsScriptLeadsWithTheSaveItMade) {
  const MenuRun& run = GetParam();
  test::TempFolder save;
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = run.scene;
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/" + run.script;
  o.saveDir = save.path();
  o.printPrefs = true;
  o.prefs = run.seeded;
  LogCapture logs;
  const auto summary = runHeadless(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();

  std::vector<std::string> scenes;
  const std::regex loaded("scene '(.*)' loaded");
  for (const LogLine& line : logs.lines()) {
    std::smatch m;
    if (std::regex_search(line.text, m, loaded)) scenes.push_back(m[1]);
  }
  EXPECT_EQ(scenes, run.scenes);
  EXPECT_EQ(summary["errors"], 0) << logs.text();
  const auto& prefs = summary["prefs"];
  for (const auto& [key, value] : run.saved) EXPECT_EQ(prefs.value(key, -1), value) << key;
  for (const char* key : run.unsaved) EXPECT_FALSE(prefs.contains(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Menus, GunRangeRun,
    ::testing::Values(
        // Level 4 is closed with "LevelNum" 3: its tap does nothing, level 2's plays.
        MenuRun{"TargetLevel", "Garage", "Garage-target-level.json", {"LevelNum=3"}, {"Garage", "Day_Car"},
                {{"PlayMode", 1}, {"LevelID", 1}, {"LevelNum", 3}}, {}},
        MenuRun{"BallLevel", "Garage", "Garage-ball-level.json", {"PlayMode=1"}, {"Garage", "Day_Car"},
                {{"PlayMode", 0}, {"LevelID", 0}}, {}},
        // The advert's unlock reaches the ball list (LevelSelect.instance), not the target list.
        MenuRun{"BallListAdUnlock", "Garage", "Garage-ball-unlock.json", {}, {"Garage", "Day_Car"},
                {{"PlayMode", 0}, {"LevelNum", 2}, {"LevelID", 1}}, {}},
        MenuRun{"ShowroomPurchase", "Garage", "Garage-showroom.json", {"Coins=600"}, {"Garage", "Day_Scene"},
                {{"Coins", 100}, {"Car1", 3}, {"CarID", 1}, {"Car0", 3}}, {}},
        MenuRun{"FreeRangeHome", "Day_Scene", "Day_Scene-range.json", {}, {"Day_Scene", "Garage"}, {}, {}},
        // The gun fired dry: its panel's Retry opens the range again, with a full gun.
        MenuRun{"FreeRangeDryRetry", "Day_Scene", "Day_Scene-dry-retry.json", {}, {"Day_Scene", "Day_Scene"}, {}, {}},
        // A fresh save: level 1 with gun 0, home, gun 1 bought in the showroom, level 2 with it.
        // Each level pays 630 (three skulls: 3 x 100 + 300 + 3 x 10); gun 1 costs 500.
        MenuRun{"FreshSaveFirstTwoLevels", "Garage", "Garage-fresh-save.json", {}, {"Garage", "Day_Car", "Garage", "Day_Car"},
                {{"LevelNum", 3}, {"Coins", 630 - 500 + 630}, {"Car1", 3}, {"PassedLevels", 2}}, {}},
        // Too few coins for gun 1: the showroom offers the shop, whose Back returns to the garage.
        MenuRun{"ShopAndBack", "Garage", "Shop-back.json", {}, {"Garage", "Shop", "Garage"}, {{"Coins", 0}},
                {"Car1"}}),
    [](const ::testing::TestParamInfo<MenuRun>& info) { return std::string(info.param.name); });

TEST(FreeRange, BringsTheSavedSpecialGunIntoRandomFogAndClearsTheFogOnTheWayOut) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = "Day_Scene";
  o.memoryOnlySave = true;
  o.prefs = {"CarHD=2"};
  PlaySession session(o);
  ASSERT_TRUE(session.start()) << session.error();
  World& world = session.world();
  world.frame(0.02f);
  int guns = 0;
  for (std::string_view tag : Strikeframe::guntag::kAll) guns += Strikeframe::guntag::present(world, tag) ? 1 : 0;
  EXPECT_EQ(guns, 1);
  EXPECT_TRUE(Strikeframe::guntag::present(world, Strikeframe::guntag::SpecialPlayer3)) << "special gun 2 of 0-3";
  const QualitySettings& quality = QualitySettings::of(world);
  EXPECT_TRUE(quality.fog);
  EXPECT_NE(quality.fogColor, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)) << "a colour of its own";

  world.scenes().loadScene("Garage");
  world.frame(0.02f);
  EXPECT_FALSE(quality.fog);
}

}  // namespace
}  // namespace zq
