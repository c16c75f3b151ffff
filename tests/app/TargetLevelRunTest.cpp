// Headless runs of a target level: saved state given on the command line, the world's seed,
// and the level's figures in the summary's "shooter" block.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/PlaySession.h"
#include "app/PrefSeed.h"
#include "engine/prefs/PreferenceStore.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

// A content folder of one level: a gun player tagged "Player2", one skull already at no
// health (it falls on the first frame), 10 coins a target, and `seconds` on the clock.
class TargetLevelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X characters in place, so the pattern has to be
    // a mutable string. What it holds afterwards is the folder's path.
    std::string pattern = (fs::path(::testing::TempDir()) / "zq_level_run_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "scenes");
    // The temporary folder replaces the whole content folder, so the services must be copied in
    // beside the one scene.
    fs::copy(fs::path(ZQ_CONTENT_DIR) / "services", dir_ / "services", fs::copy_options::recursive);
    std::ofstream(dir_ / "build.json") << R"({"scenes": ["Range"]})";
  }
  void TearDown() override {
    // The error code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Writes the scene with the given clock and skull health, then plays it. The skull refers to the
  // counter, the counter to the win object and that to "Finished", while the clock refers to
  // "Failed". These links decide which end the summary reports.
  nlohmann::ordered_json run(float seconds, float skullHealth, std::vector<std::string> prefs = {}) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the run reads it.
    std::ofstream(dir_ / "scenes/Range.json") << R"({"objects": [
      {"name": "Gun", "tag": "Player2"},
      {"id": "counter", "name": "Counter", "components": [{"type": "TargetCount", "fields": {"totalTargetValue": 1,
        "tar_Coins": 10, "completedLevel": {"ref": "win"}}}]},
      {"id": "win", "name": "Win", "components": [{"type": "WinLevel", "fields": {"LevelFinish": {"ref": "finished"}}}]},
      {"id": "finished", "name": "Finished"},
      {"id": "failed", "name": "Failed", "active": false},
      {"name": "Clock", "components": [{"type": "Timer", "fields": {"timecount": )" +
                                                   std::to_string(seconds) + R"(, "lvlFinish": {"ref": "failed"}}}]},
      {"name": "Skull", "components": [{"type": "Destructable", "fields": {"Enemyhealth": )" +
                                                   std::to_string(skullHealth) +
                                                   R"(, "maxHealth": 100, "targetCount": {"ref": "counter"}}}]}]})";
    HeadlessOptions o;
    o.contentDir = dir_.string();
    // 150 frames of 0.02 s are 3 s: longer than the 1.5 s clock of the failing case and far
    // shorter than the 100 s clock of the winning one.
    o.frames = 150;
    o.memoryOnlySave = true;
    o.prefs = std::move(prefs);
    return runHeadless(o);
  }

  fs::path dir_;
};

TEST_F(TargetLevelRun, AWonLevelReportsItsFiguresAndTheSeededSave) {
  // The seeds mix whole numbers, a text with a space and a fraction, to show that they can be
  // given together.
  const auto summary = run(100, 0, {"LevelID=4", "Coins=250", "Greeting=hello there", "Volume=0.5"});
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  const auto& shooter = summary["shooter"];
  EXPECT_EQ(shooter["level_id"], 4);
  EXPECT_EQ(shooter["gun"], "Player2");
  EXPECT_EQ(shooter["targets"], 1);
  EXPECT_EQ(shooter["total_targets"], 1);
  // The seeded 250 is the base that the winnings are added to, giving 660. The last 10 is the
  // scene's tar_Coins for its one target.
  EXPECT_EQ(shooter["coins"], 250 + 100 + 300 + 10);
  EXPECT_EQ(shooter["won"], true) << "the finished panel came up";
  EXPECT_EQ(shooter["failed"], false);
  EXPECT_EQ(summary["errors"], 0);
}

TEST_F(TargetLevelRun, ALevelTheClockEndsReportsItFailed) {
  // Nothing shoots the skull, so at full health it outlasts the clock and the count stays at 0.
  const auto summary = run(1.5f, 100);
  ASSERT_TRUE(summary.contains("shooter")) << summary.dump();
  EXPECT_EQ(summary["shooter"]["won"], false);
  EXPECT_EQ(summary["shooter"]["failed"], true);
  EXPECT_EQ(summary["shooter"]["targets"], 0);
  EXPECT_EQ(summary["errors"], 0);
}

TEST(PrefSeed, TheValuesFormPicksItsType) {
  PreferenceStore store;
  // A whole number that fits becomes an integer, and a fraction or an exponent makes a float.
  // Anything else is text. The split is at the first equals sign, so "G=a=b" stores "a=b" under G,
  // and "F=" is a valid empty text.
  applyPrefSeeds(store, {"A=3", "B=-2", "C=0.25", "D=1e2", "E=3 coins", "F=", "G=a=b", "H=99999999999"});
  EXPECT_EQ(store.readInt("A"), 3);
  EXPECT_EQ(store.readInt("B"), -2);
  EXPECT_FLOAT_EQ(store.readFloat("C"), 0.25f);
  EXPECT_FLOAT_EQ(store.readFloat("D"), 100.0f);
  EXPECT_EQ(store.readString("E"), "3 coins");
  EXPECT_EQ(store.readString("F"), "");
  EXPECT_EQ(store.readString("G"), "a=b");
  EXPECT_EQ(store.readString("H"), "99999999999") << "beyond an integer: kept as text";
  PrefSeed seed;
  std::string error;
  // An empty value is allowed but an empty key is not, and an entry without an equals sign is
  // refused as well.
  EXPECT_FALSE(parsePrefSeed("=3", seed, error));
  EXPECT_FALSE(parsePrefSeed("Coins", seed, error));
  EXPECT_NE(error.find("KEY=VALUE"), std::string::npos);
}

TEST(PlaySessionSeed, TheWorldDrawsFromTheSeedGiven) {
  // Each call builds its own session and returns the first number its world draws, so no draw from
  // an earlier call can shift the result.
  const auto firstDraw = [](std::uint32_t seed) {
    HeadlessOptions o;
    o.contentDir = ZQ_CONTENT_DIR;
    o.memoryOnlySave = true;
    o.seed = seed;
    PlaySession session(o);
    // EXPECT is used because a failing ASSERT returns nothing, which a lambda that returns a value
    // cannot do.
    EXPECT_TRUE(session.start()) << session.error();
    return session.world().random().value();
  };
  EXPECT_EQ(firstDraw(kDefaultRandomSeed), firstDraw(kDefaultRandomSeed));
  EXPECT_NE(firstDraw(7), firstDraw(8));
}

}  // namespace
}  // namespace zq
