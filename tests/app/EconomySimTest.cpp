// The economy simulator over the shipped hub: the same seed prints the same lines, the daily
// player claims every card across a year end, paid spins hit every sector as often as chance
// says, a lapsed player comes back after 2 to 9 days, and the shipped hub script spins, claims,
// opens the chest and buys a skin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/EconomySim.h"
#include "app/HeadlessRun.h"

namespace zq {
namespace {

// One simulation seen two ways: the lines it printed, raw in `text` and parsed in `days`, and the
// summary it returned.
struct SimRun {
  std::vector<nlohmann::json> days;
  nlohmann::json summary;
  std::string text;
};

// Runs the simulator into a string and parses that line by line. Each printed line has to be one
// JSON object for a day; a line that isn't JSON throws and fails the test.
SimRun simulate(const std::string& player, int days, std::uint32_t seed = 1, float dt = 0.05f) {
  EconomySimOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.playerFile = player;
  o.days = days;
  o.seed = seed;
  o.dt = dt;
  o.perDay = true;
  std::ostringstream out;
  SimRun run;
  run.summary = runEconomySim(o, out);
  run.text = out.str();
  std::istringstream lines(run.text);
  for (std::string line; std::getline(lines, line);) run.days.push_back(nlohmann::json::parse(line));
  return run;
}

std::string shipped(const char* name) { return std::string(ZQ_CONTENT_DIR) + "/players/" + name; }

TEST(EconomySim, TheSameSeedPrintsTheSameLines) {
  const SimRun a = simulate(shipped("lapsed.json"), 12, 5);
  const SimRun b = simulate(shipped("lapsed.json"), 12, 5);
  ASSERT_FALSE(a.summary.contains("error")) << a.summary.dump();
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.summary, b.summary);
  // Without this check a simulator that ignored its seed would pass the two comparisons above.
  EXPECT_NE(a.text, simulate(shipped("lapsed.json"), 12, 6).text) << "another seed, another run";
}

// Thirty days from 20 December: twelve to the 31st and eighteen in January, so the last is 18
// January.
TEST(EconomySim, TheDailyPlayerClaimsEveryCardAcrossAYearEnd) {
  const SimRun run = simulate(shipped("daily.json"), 30);
  ASSERT_FALSE(run.summary.contains("error")) << run.summary.dump();
  ASSERT_EQ(run.days.size(), 30u);
  EXPECT_EQ(run.days.front()["date"], "2025-12-20");
  EXPECT_EQ(run.days.back()["date"], "2026-01-18");
  for (const nlohmann::json& day : run.days) EXPECT_EQ(day["daily_claims"], 1) << day.dump();
  const nlohmann::json& s = run.summary;
  EXPECT_EQ(s["daily"]["claims"], 30);
  EXPECT_EQ(s["chest"]["opened"], 30) << "six-hour chest, one visit a day";
  EXPECT_EQ(s["levels"]["won"], 30);
  EXPECT_GE(s["wheel"]["free_spins"], 30);
  EXPECT_GE(s["skins"]["bought"], 1);
  EXPECT_EQ(s["energy"]["level_bar"], 90.0) << "each play scene starts full and spends ten";
  // Every diamond is accounted for: the wallet is what came in less what went out.
  std::int64_t balance = 0;
  // The sum starts at zero, so diamonds held at the start would have to be listed as a source of
  // income for the balance to agree.
  for (const auto& [source, amount] : s["income"]["Diamond"].items()) balance += amount.get<std::int64_t>();
  for (const auto& [source, amount] : s["spending"]["Diamond"].items()) balance -= amount.get<std::int64_t>();
  EXPECT_EQ(balance, s["wallets"]["Diamond"]);
  EXPECT_EQ(s["errors"], 0) << run.text;
}

// 2000 spins at 200 diamonds cost 400000. The player starts with 500000, so the limit of 2000 ends
// the spinning, not an empty wallet.
TEST(EconomySim, TwoThousandPaidSpinsHitEverySectorAsOftenAsChanceSays) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "zq_spinner.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // simulator reads it.
  std::ofstream(file) << R"({"name": "spinner", "prefs": {"Diamond": 500000},
      "visits": {"at": ["10:00"]},
      "actions": {"free_spin": true, "paid_spins": {"while_diamond_at_least": 200, "at_most": 2000}}})";
  const SimRun run = simulate(file.string(), 1, 1, 0.1f);
  ASSERT_FALSE(run.summary.contains("error")) << run.summary.dump();
  const nlohmann::json& wheel = run.summary["wheel"];
  EXPECT_EQ(wheel["paid_spins"], 2000);
  for (const auto& [sector, count] : wheel["prizes_by_sector"]["paid"].items()) {
    // 250 of 2000 is a chance of one in eight. The standard deviation is then sqrt(2000 x 1/8 x
    // 7/8), about 14.8, and the bounds lie 59 away on either side, about four deviations.
    EXPECT_GE(count.get<int>(), 191) << sector;  // 250 +- 3 sigma
    EXPECT_LE(count.get<int>(), 309) << sector;
  }
  // 18.875 is 151 / 8: eight equally likely prizes that add up to 151.
  EXPECT_NEAR(wheel["mean_prize"]["paid"].get<double>(), 18.875, 1.03);
  // Landing on sector 225 gives a respin whether the spin was paid or free. Reading a const json
  // by key needs the key to exist, so both groups must list this sector even with a count of zero.
  EXPECT_EQ(wheel["respins_from_225"].get<int>(),
            wheel["prizes_by_sector"]["paid"]["225"].get<int>() + wheel["prizes_by_sector"]["free"]["225"].get<int>());
  EXPECT_EQ(run.summary["spending"]["Diamond"]["wheel_paid"], 400000);
  EXPECT_EQ(run.summary["errors"], 0);
}

TEST(EconomySim, ALapsedPlayerComesBackAfterTwoToNineDays) {
  const SimRun run = simulate(shipped("lapsed.json"), 60, 3);
  ASSERT_FALSE(run.summary.contains("error")) << run.summary.dump();
  std::vector<int> visitDays;
  for (const nlohmann::json& day : run.days) {
    if (day["visits"] == 1) visitDays.push_back(day["day"]);
  }
  // With a visit on the first day and gaps of at most nine days, sixty days hold at least seven
  // visits: days 0, 9, 18, 27, 36, 45 and 54 counted from zero. The check also keeps the loop
  // below from passing with nothing to compare.
  ASSERT_GE(visitDays.size(), 7u);
  for (std::size_t i = 1; i < visitDays.size(); ++i) {
    EXPECT_GE(visitDays[i] - visitDays[i - 1], 2);
    EXPECT_LE(visitDays[i] - visitDays[i - 1], 9);
  }
  EXPECT_EQ(run.summary["daily"]["claims"], static_cast<int>(visitDays.size())) << "every visit finds a card";
  EXPECT_EQ(run.summary["errors"], 0);
}

// The error comes back in the summary in both cases: first for a player file that can't be read,
// then for a readable one whose hub is not a scene of the build.
TEST(EconomySim, AMissingPlayerOrHubIsAnError) {
  EXPECT_EQ(simulate("/nonexistent/p.json", 1).summary["error"], "/nonexistent/p.json: cannot be read");
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "zq_nohub.json";
  std::ofstream(file) << R"({"name": "lost", "hub": "Nowhere"})";
  EXPECT_NE(simulate(file.string(), 1).summary["error"].get<std::string>().find("hub: the build has no scene named 'Nowhere'"),
            std::string::npos);
}

// Plays the hub with recorded input instead of the simulator. Each action is proved by the prefs
// it leaves behind, so printPrefs has to be on for the summary to carry them.
TEST(HubScript, SpinsClaimsOpensTheChestAndBuysASkin) {
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = "Garage";
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/Garage-economy.json";
  o.memoryOnlySave = true;
  o.printPrefs = true;
  o.dev = true;  // E tops the wallet up for the skin
  const nlohmann::ordered_json summary = runHeadless(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  const nlohmann::ordered_json& prefs = summary["prefs"];
  EXPECT_TRUE(prefs.contains("LastSpinOpen")) << "spun";
  EXPECT_EQ(prefs["Spin"], 0);
  EXPECT_TRUE(prefs.contains("LastRewardTime")) << "claimed";
  EXPECT_EQ(prefs["DayValue"], 1);
  EXPECT_TRUE(prefs.contains("LastChestOpen")) << "opened the chest";
  EXPECT_EQ(prefs["Material1"], 1) << "bought the first skin";
  EXPECT_EQ(prefs["Ball_mat"], 1);
  // 50 000 from the top-up less 150 for the skin leaves 49 850; only more than that shows that
  // prizes were paid in as well.
  EXPECT_GT(prefs["Diamond"].get<int>(), 50'000 - 150) << "the card's and the wheel's diamonds came in";
  EXPECT_EQ(summary["errors"], 0);
}

}  // namespace
}  // namespace zq
