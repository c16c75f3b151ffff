// The shipped advert scripts, played headless to their ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "engine/log/Log.h"
#include "tests/engine/prefs/TempFolder.h"

namespace zq {
namespace {

/// A headless run of a shipped script on a save kept in memory; `adNetwork` null: the shipped
/// network.
HeadlessOptions scripted(const char* scene, const char* script, bool offline = false, const char* adNetwork = nullptr) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = scene;
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/" + script;
  o.memoryOnlySave = true;
  o.offline = offline;
  // Left unset for null, so the options' own default picks the network.
  if (adNetwork) o.adNetworkFile = std::string(ZQ_CONTENT_DIR) + "/services/" + adNetwork;
  return o;
}

// One advert script with the way the services answer it, and the totals its summary must show:
// interstitials shown, rewards paid and diamonds held at the end.
struct AdRun {
  const char* name;
  const char* scene;
  const char* script;
  bool offline;
  const char* adNetwork;  // null: the shipped one
  int interstitials;
  int rewards;
  int diamond;
};

class AdvertRun : public ::testing::TestWithParam<AdRun> {};

TEST_P(AdvertRun, PlaysToItsEndWithoutErrors) {
  const AdRun& c = GetParam();
  // Made before the run, so that the run's log lines are there for the checks below.
  LogCapture logs;
  const auto summary = runHeadless(scripted(c.scene, c.script, c.offline, c.adNetwork));
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["scene"], "Garage") << "the home menu, build index 0";
  EXPECT_EQ(summary["ads"]["interstitials"], c.interstitials) << summary.dump();
  EXPECT_EQ(summary["ads"]["rewards"], c.rewards) << summary.dump();
  EXPECT_EQ(summary["ads"]["banner"], false) << "no banner in the home menu";
  EXPECT_EQ(summary["diamond"], c.diamond);
  EXPECT_EQ(summary["errors"], 0) << logs.text();
  // A course case that shows no interstitial must have asked for one and been turned down. The
  // Garage cases also expect none, but they are rewarded videos, so the scene is checked too. The
  // text must match the logged line letter for letter, spelling included.
  if (c.interstitials == 0 && std::string(c.scene) == "TestCourse") {
    EXPECT_TRUE(logs.contains("Interstital Not ready"));
  }
}

// The first three cases play the same script and differ only in the services: the interstitial
// shows with the shipped network, and not without fill or offline. Closing a rewarded video early
// pays neither reward nor diamonds. The names become test names, so they must be unique and hold
// no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Shipped, AdvertRun,
    ::testing::Values(AdRun{"HomeFromPause", "TestCourse", "TestCourse-home-ad.json", false, nullptr, 1, 0, 0},
                      AdRun{"HomeFromPauseNoFill", "TestCourse", "TestCourse-home-ad.json", false,
                            "ad-network-nofill.json", 0, 0, 0},
                      AdRun{"HomeFromPauseOffline", "TestCourse", "TestCourse-home-ad.json", true, nullptr, 0, 0, 0},
                      AdRun{"CurrencyWatched", "Garage", "Garage-currency.json", false, nullptr, 0, 1, 20},
                      AdRun{"CurrencyClosedEarly", "Garage", "Garage-currency-early-close.json", false, nullptr, 0, 0,
                            0},
                      // "+10" and then the third skin's trial, each a rewarded video.
                      AdRun{"SkinTrial", "Garage", "Garage-skin-trial.json", false, nullptr, 0, 2, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays the SkinTrial script again with the prefs printed, because the advert counts alone don't
// tell which skin the ball wears. The third skin must be on at the end, with the trial marked in
// TRY_ONCE.
TEST(HubAdvertRun, ASkinTrialLendsItsSkinForOneLevel) {
  HeadlessOptions o = scripted("Garage", "Garage-skin-trial.json");
  o.printPrefs = true;
  const auto summary = runHeadless(o);
  EXPECT_EQ(summary["prefs"]["Ball_mat"], 3) << summary.dump();
  EXPECT_EQ(summary["prefs"]["TRY_ONCE"], 1);
  EXPECT_EQ(summary["prefs"]["IsToGet_10_Clicked"], 1);
}

// The ball's paid helps in the test course: the revive offer's advert and the shield.
struct BallRun {
  // One script for the ball with the services' answer, and the health, rewards and respawns it
  // must end with.
  const char* name;
  const char* script;
  bool offline;
  const char* adNetwork;  // null: the shipped one
  int health;
  int rewards;
  int respawns;
};

class BallAdvertRun : public ::testing::TestWithParam<BallRun> {};

TEST_P(BallAdvertRun, PlaysToItsEndWithoutErrors) {
  const BallRun& c = GetParam();
  LogCapture logs;
  const auto summary = runHeadless(scripted("TestCourse", c.script, c.offline, c.adNetwork));
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["health"], c.health) << summary.dump();
  EXPECT_EQ(summary["ads"]["rewards"], c.rewards) << summary.dump();
  EXPECT_EQ(summary["respawns"], c.respawns) << summary.dump();
  EXPECT_EQ(summary["errors"], 0) << logs.text();
}

// The revive cases all fall three times, and each fall costs one of four health points, which
// leaves 1. Only the advert watched to its end adds two, for 3; closed early, offline or without
// fill the ball stays at 1. With the shield the health stays at 4 and there is no respawn.
INSTANTIATE_TEST_SUITE_P(
    Shipped, BallAdvertRun,
    ::testing::Values(BallRun{"Revive", "TestCourse-revive.json", false, nullptr, 3, 1, 3},
                      BallRun{"ReviveClosedEarly", "TestCourse-revive-close.json", false, nullptr, 1, 0, 3},
                      BallRun{"ReviveOffline", "TestCourse-revive.json", true, nullptr, 1, 0, 3},
                      BallRun{"ReviveNoFill", "TestCourse-revive.json", false, "ad-network-nofill.json", 1, 0, 3},
                      // Two diamond adverts pay for the shield; the hammer hit inside its window costs nothing.
                      BallRun{"Shield", "TestCourse-shield.json", false, nullptr, 4, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaySceneAdvertRun, TheLevelEndAdvertPaysFiftyAndContinueShowsOneInterstitial) {
  test::TempFolder save;
  HeadlessOptions o = scripted("Day_Car", "Day_Car-level-end-advert.json");
  // The analytics are read back from a file below, so this run needs a real save folder in place
  // of the in-memory save that scripted() sets.
  o.memoryOnlySave = false;
  o.saveDir = save.path();
  LogCapture logs;
  const auto summary = runHeadless(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["diamond"], 10 + 50) << "two course diamonds and the level-end reward";
  EXPECT_EQ(summary["ads"]["rewards"], 1);
  EXPECT_EQ(summary["ads"]["interstitials"], 1);
  EXPECT_EQ(summary["scene"], "Day_Car");
  EXPECT_EQ(summary["errors"], 0) << logs.text();

  // Each line of the file is one JSON event. They are collected in file order, so the comparison
  // below checks their order as well as their content.
  std::istringstream lines(test::readBytes(save.file("analytics.jsonl")));
  std::vector<std::pair<std::string, int>> events;
  for (std::string line; std::getline(lines, line);) {
    const auto e = nlohmann::json::parse(line);
    events.emplace_back(e["event"], e["level"]);
  }
  // "level-up" carries the level just finished, 0, not the next one. Continue then starts level 1
  // in the same scene, which is why the summary still names Day_Car.
  EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"level-start", 0}, {"level-up", 0}, {"level-start", 1}}));
}

}  // namespace
}  // namespace zq
