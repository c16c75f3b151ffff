// The shooter's target levels in the play scene, headless: each of the 45 is won by its
// shipped run with the gun the run picks, the clock and a dry gun fail a level, level 45 gives
// a refill online only, and the play scene wakes one of its two games.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "app/PlaySession.h"
#include "engine/core/World.h"

namespace zq {
namespace {

// Plays the scene "Day_Car" headless with input scripts from the content folder and checks the
// summary each run returns. Most tests build their options through one helper, which picks the
// target game and the level by seeding preferences. The winning runs come from a manifest that
// becomes one test per entry. The last test opens a session instead, because it has to look inside
// the live world. Saves stay in memory throughout, so no run leaves progress behind for the next.
const std::string kInputs = std::string(ZQ_CONTENT_DIR) + "/inputs/";

// Level ids count from 0, so level 45 is id 44. The mode and level are appended after the caller's
// own preferences.
HeadlessOptions targetRun(const std::string& script, int levelId, std::vector<std::string> prefs = {}) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = "Day_Car";
  o.inputFile = kInputs + script;
  o.memoryOnlySave = true;
  o.prefs = std::move(prefs);
  o.prefs.push_back("PlayMode=1");
  o.prefs.push_back("LevelID=" + std::to_string(levelId));
  return o;
}

struct WinningRun {
  int levelId;
  int gun;
  std::string tag;
  std::string script;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same namespace as
// WinningRun.
void PrintTo(const WinningRun& run, std::ostream* out) { *out << run.script << " with " << run.tag; }

// Called while GoogleTest registers the tests, before any of them runs. A missing or malformed
// manifest makes the parse throw there, outside any test body. Each entry needs all four keys.
std::vector<WinningRun> winningRuns() {
  std::ifstream file(kInputs + "TargetLevels.json");
  const nlohmann::json manifest = nlohmann::json::parse(file);
  std::vector<WinningRun> out;
  for (const auto& l : manifest["levels"]) {
    out.push_back({l["level_id"].get<int>(), l["gun"].get<int>(), l["tag"].get<std::string>(),
                   l["script"].get<std::string>()});
  }
  return out;
}

class EveryTargetLevelWins : public ::testing::TestWithParam<WinningRun> {};

TEST_P(EveryTargetLevelWins, WithItsShippedRun) {
  const WinningRun& run = GetParam();
  // The level in the save, its gun owned (gun 0 is owned on a fresh save anyway).
  const auto summary = runHeadless(targetRun(run.script, run.levelId, {"Car" + std::to_string(run.gun) + "=3"}));
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  const auto& shooter = summary["shooter"];
  EXPECT_EQ(shooter["level_id"], run.levelId);
  EXPECT_EQ(shooter["gun"], run.tag);
  EXPECT_EQ(shooter["won"], true) << summary.dump();
  EXPECT_EQ(shooter["failed"], false);
  EXPECT_EQ(shooter["targets"], shooter["total_targets"]);
  EXPECT_EQ(summary["errors"], 0) << summary.dump();
}

// The name is built from the id plus one, so id 0 becomes "Level1". GoogleTest needs unique names,
// so the manifest may list a level once only.
INSTANTIATE_TEST_SUITE_P(TargetLevels, EveryTargetLevelWins, ::testing::ValuesIn(winningRuns()),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelId + 1); });

TEST(TargetLevelProgress, LevelOneWinsGunOneWhichWinsLevelTwo) {
  // One script plays two levels in a row, starting at id 0. The shooter block describes the level
  // the run ended on, hence id 1 and the second gun.
  HeadlessOptions o = targetRun("TargetLevel01-02-win.json", 0);
  o.printPrefs = true;
  const auto summary = runHeadless(o);
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  EXPECT_EQ(summary["shooter"]["level_id"], 1);
  EXPECT_EQ(summary["shooter"]["gun"], "Player2");
  EXPECT_EQ(summary["shooter"]["won"], true) << summary.dump();
  const auto& prefs = summary["prefs"];
  // 3 is the same value that the winning runs seed to mark a gun as owned.
  EXPECT_EQ(prefs["Car1"], 3);
  EXPECT_EQ(prefs["LevelNum"], 3);
  // The first win's 630 pays the 500 and leaves 130, and the second win brings the total to 760.
  EXPECT_EQ(prefs["Coins"], 630 - 500 + 630) << "two wins of three skulls at 10 a target, one purchase";
  EXPECT_EQ(summary["errors"], 0);
}

TEST(TargetLevelEnds, TheClockAndADryGunFailALevelAndLevel45RefillsOnlineOnly) {
  struct Case {
    const char* what;
    const char* script;
    int levelId;
    bool offline;
    int frames;  // 0: the script's own length
    bool failed;
    int reserve;  // -1: not checked
    int refills;
  };
  // At 0.02 s a frame, 1700 frames are 34 s, enough for this level's clock to end. A dry gun fails
  // level 1, but on level 45 it does not, even offline where no refill arrives.
  const Case cases[] = {
      {"the clock runs out", "TargetLevel-idle.json", 44, false, 1700, true, -1, 0},
      {"dry below level 45", "TargetLevel-dry.json", 0, false, 0, true, 0, 0},
      {"dry on level 45, online", "TargetLevel-dry.json", 44, false, 0, false, 50, 1},
      {"dry on level 45, offline", "TargetLevel-dry.json", 44, true, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessOptions o = targetRun(c.script, c.levelId);
    o.offline = c.offline;
    if (c.frames) o.frames = c.frames;
    const auto summary = runHeadless(o);
    ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
    const auto& shooter = summary["shooter"];
    EXPECT_EQ(shooter["won"], false);
    EXPECT_EQ(shooter["failed"], c.failed) << summary.dump();
    EXPECT_EQ(shooter["targets"], 0);
    // The refill's 50 rounds show up in the reserve, so the magazine reads 0 in all three dry
    // cases. The idle run fires nothing, so its ammunition is left unchecked.
    if (c.reserve >= 0) {
      EXPECT_EQ(shooter["magazine"], 0);
      EXPECT_EQ(shooter["reserve"], c.reserve);
    }
    // A popup that never opened may have no entry, so the default of 0 covers that case.
    EXPECT_EQ(summary["popups"].value("RefillHealth", 0), c.refills);
    EXPECT_EQ(summary["errors"], 0) << summary.dump();
  }
}

TEST(TargetLevelRuns, StartFromTheSavedStateTheyCarryAndTheCommandLineWins) {
  // The options are built by hand because targetRun would seed PlayMode and LevelID and hide the
  // values the script carries.
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = "Day_Car";
  o.inputFile = kInputs + "TargetLevel07-win.json";
  o.memoryOnlySave = true;
  const auto own = runHeadless(o);
  ASSERT_TRUE(own.contains("shooter")) << own.dump();
  EXPECT_EQ(own["shooter"]["level_id"], 6) << "the target game, level 7, its gun owned";
  EXPECT_EQ(own["shooter"]["won"], true);

  // Just the level is overridden. The target game itself still comes from the script, which is why
  // a shooter block is present. Winning is not checked, as the script was made for level 7.
  o.prefs = {"LevelID=0"};
  const auto overridden = runHeadless(o);
  ASSERT_TRUE(overridden.contains("shooter")) << overridden.dump();
  EXPECT_EQ(overridden["shooter"]["level_id"], 0);
}

TEST(TargetLevelEnds, RetryAfterADryGunOpensTheGunPanelAgain) {
  const auto summary = runHeadless(targetRun("TargetLevel-dry-retry.json", 0));
  EXPECT_EQ(summary["scene"], "Day_Car");
  EXPECT_FALSE(summary.contains("shooter")) << "back on the panel, no gun in: " << summary.dump();
  EXPECT_EQ(summary["errors"], 0);
}

TEST(TargetLevelPause, ThePopupResumesTheLevelOrLeavesForTheGarage) {
  const auto resumed = runHeadless(targetRun("TargetLevel-pause-resume.json", 0));
  ASSERT_TRUE(resumed.contains("shooter")) << resumed.dump();
  EXPECT_EQ(resumed["popups"]["Pause"], 1);
  // Paused for the 50 frames until resume, running again for the rest.
  const double running = (resumed["frames"].get<int>() - 50) * 0.02;
  // A run of 300 frames would expect (300 - 50) * 0.02 = 5 s of game time. The tolerance of 0.2 s
  // is ten frames.
  EXPECT_NEAR(resumed["game_time"].get<double>(), running, 0.2) << resumed.dump();
  EXPECT_EQ(resumed["errors"], 0) << "resuming is no failure";

  const auto home = runHeadless(targetRun("TargetLevel-pause-home.json", 0));
  EXPECT_EQ(home["scene"], "Garage") << home.dump();
}

TEST(TargetLevelEnds, NoneWhileThePanelWaitsForAGun) {
  HeadlessOptions o = targetRun("TargetLevel-idle.json", 0);
  // Without a script nobody picks a gun, and nothing gives the run a length, so the frame count
  // has to be set.
  o.inputFile.clear();
  o.frames = 3200;  // past level 1's minute on the clock
  const auto summary = runHeadless(o);
  EXPECT_FALSE(summary.contains("shooter")) << "no gun, no level running: " << summary.dump();
  EXPECT_EQ(summary["errors"], 0);
}

TEST(PlayScene, WakesTheBallGameUnlessTheMenuChoseTheTargetLevels) {
  // The empty string stands for a save with no mode written. 7 is a mode nobody defined, and it
  // falls back to the ball game like 0 does.
  for (const char* mode : {"", "PlayMode=0", "PlayMode=1", "PlayMode=7"}) {
    SCOPED_TRACE(mode);
    HeadlessOptions o;
    o.contentDir = ZQ_CONTENT_DIR;
    o.scene = "Day_Car";
    o.memoryOnlySave = true;
    // The empty entry is not passed on, since a seed needs the KEY=VALUE form.
    if (*mode) o.prefs.push_back(mode);
    PlaySession session(o);
    ASSERT_TRUE(session.start()) << session.error();
    const bool targets = std::string(mode) == "PlayMode=1";
    World& world = session.world();
    // In each mode exactly one of the two games can be found.
    EXPECT_EQ(world.find("BallGame") != nullptr, !targets);
    EXPECT_EQ(world.find("TargetGame") != nullptr, targets);
  }
}

}  // namespace
}  // namespace zq
