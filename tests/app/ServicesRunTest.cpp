// The shipped advert scripts, played headless to their ends.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessRun.h"
#include "engine/log/Log.h"

namespace zq {
namespace {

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
  HeadlessOptions o;
  o.contentDir = ZQ_CONTENT_DIR;
  o.scene = c.scene;
  o.inputFile = std::string(ZQ_CONTENT_DIR) + "/inputs/" + c.script;
  o.memoryOnlySave = true;
  o.offline = c.offline;
  if (c.adNetwork) o.adNetworkFile = std::string(ZQ_CONTENT_DIR) + "/services/" + c.adNetwork;
  LogCapture logs;
  const auto summary = runHeadless(o);
  ASSERT_FALSE(summary.contains("error")) << summary.dump();
  EXPECT_EQ(summary["scene"], "Garage") << "the home menu, build index 0";
  EXPECT_EQ(summary["ads"]["interstitials"], c.interstitials) << summary.dump();
  EXPECT_EQ(summary["ads"]["rewards"], c.rewards) << summary.dump();
  EXPECT_EQ(summary["ads"]["banner"], false) << "no banner in the home menu";
  EXPECT_EQ(summary["diamond"], c.diamond);
  EXPECT_EQ(summary["errors"], 0) << logs.text();
  if (c.interstitials == 0 && std::string(c.scene) == "TestCourse") {
    EXPECT_TRUE(logs.contains("Interstital Not ready"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, AdvertRun,
    ::testing::Values(AdRun{"HomeFromPause", "TestCourse", "TestCourse-home-ad.json", false, nullptr, 1, 0, 0},
                      AdRun{"HomeFromPauseNoFill", "TestCourse", "TestCourse-home-ad.json", false,
                            "ad-network-nofill.json", 0, 0, 0},
                      AdRun{"HomeFromPauseOffline", "TestCourse", "TestCourse-home-ad.json", true, nullptr, 0, 0, 0},
                      AdRun{"CurrencyWatched", "Garage", "Garage-currency.json", false, nullptr, 0, 1, 20},
                      AdRun{"CurrencyClosedEarly", "Garage", "Garage-currency-early-close.json", false, nullptr, 0, 0,
                            0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq
