// The advert counters, and the remote configuration fetch with every outcome's log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/online/RemoteConfig.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameSetup.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/RemoteAdSettings.h"
#include "game/services/RemoteConfigLoader.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// The length is set through PauseToHomeORRestartCounter and the running count is read back through
// l_PauseToHomeORRestart(). With length 3 five calls give 1, 2, 3, 1, 2. Lengths 0 and -4 act like
// length 1, so the count stays at 1 and never reaches 0 or a negative number.
TEST(RemoteAdSettings, CountersCycleThroughTheirLengthAndStartAgainAtOne) {
  struct Case {
    int cycle;
    std::vector<int> expected;
  };
  for (const Case& c : {Case{1, {1, 1, 1, 1}}, Case{3, {1, 2, 3, 1, 2}}, Case{2, {1, 2, 1, 2, 1}},
                        Case{0, {1, 1, 1}}, Case{-4, {1, 1}}}) {
    // The record is static and keeps its count between cases, so it is reset before the cycle
    // length is assigned. Without this the second case would start from the 1 that the first one
    // left and its first value would be 2.
    RemoteAdSettings::restoreDefaults();
    RemoteAdSettings::PauseToHomeORRestartCounter = c.cycle;
    AdCallRefScene2 flow;  // the counting operations touch only the record
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      flow.InterstitialAd_Pause_HomeOrRestart();
      seen.push_back(RemoteAdSettings::l_PauseToHomeORRestart());
    }
    EXPECT_EQ(seen, c.expected) << "cycle " << c.cycle;
  }
  // Static state outlives the test, so the defaults are put back for whichever test runs next.
  RemoteAdSettings::restoreDefaults();
}

// Only the level-fail placement is switched off. The win counter still moves from 0 to 1, which
// shows that the flag stops one counter and not the counting as a whole.
TEST(RemoteAdSettings, ASwitchedOffPlacementLeavesItsCounterAlone) {
  RemoteAdSettings::restoreDefaults();
  AdCallRefScene2 flow;
  RemoteAdSettings::isAds_LevelFail = false;
  flow.InterstitialAd_LevelFailed();
  EXPECT_EQ(RemoteAdSettings::l_adsFailCounter(), 0);
  flow.InterstitialAd_Complete();
  EXPECT_EQ(RemoteAdSettings::l_adsWinCounter(), 1);
  RemoteAdSettings::restoreDefaults();
}

const std::string kReady = "RemoteConfig configured and ready!";

// A world with the game's content and one RemoteConfigLoader scene; the clock stands still at
// 2026-12-24 02:37:43.
class RemoteConfigTest : public ::testing::Test {
 public:
  // A null store keeps the world's own preferences. A given store is put in place before the
  // content is loaded, so later reads and writes go to it.
  explicit RemoteConfigTest(PreferenceStore* store = nullptr) {
    if (store) t.world.setPrefs(store);
    setup.loadContent(ZQ_CONTENT_DIR);
    t.world.clock().set(LocalDateTime::toTicks(2026, 12, 24, 2, 37, 43));
  }
  // The loader starts its first fetch by itself once its scene runs, so any server file or network
  // state must be set before this call. Clearing the log first keeps lines from the set-up out of
  // fetchLines().
  void startLoader() {
    t.logs.clear();
    t.load(R"({"objects": [{"name": "Loader", "components": [{"type": "RemoteConfigLoader"}]}]})");
  }
  /// The fetch's lines from "Fetching data..." on (the dependency check's aside); an error
  /// line reads "<error>".
  std::vector<std::string> fetchLines() const {
    std::vector<std::string> out;
    bool started = false;
    for (const LogLine& l : t.logs.lines()) {
      // Once set, the flag stays set, and it is updated before the line is tested, so "Fetching
      // data..." itself is the first line kept.
      started = started || l.text == "Fetching data...";
      if (started && l.text.find("scene '") == std::string::npos && l.text != kReady) {
        // Error texts carry details such as the path of a temporary file, which differs on each
        // run. The fixed marker lets a table of expected lines compare exactly.
        out.push_back(l.level == LogLevel::Error ? "<error>" : l.text);
      }
    }
    return out;
  }

  // The world is declared before the set-up because members are built in this order and the set-up
  // is given t.world. Swapping the two would hand it a world that does not exist yet.
  test::TestWorld t;
  GameSetup setup{t.world};
};

TEST_F(RemoteConfigTest, ASuccessfulFetchIsActivatedAndLeavesTheAdvertRecordAsItWas) {
  RemoteAdSettings::restoreDefaults();
  startLoader();
  t.run(1.0f);
  EXPECT_TRUE(t.logs.contains("RemoteConfig configured and ready!"));
  EXPECT_EQ(t.component<RemoteConfigLoader>("Loader").dependencyStatus, DependencyStatus::Available);
  EXPECT_EQ(fetchLines(), (std::vector<std::string>{
                              "Fetching data...", "Fetch completed successfully!",
                              "Remote data loaded and ready (last fetch time 12/24/2026 2:37:43 AM)."}));
  // The log is emptied so that the "is_ads: True" line can only come from DisplayData().
  t.logs.clear();
  t.component<RemoteConfigLoader>("Loader").DisplayData();
  EXPECT_TRUE(t.logs.contains("is_ads: True"));
  EXPECT_TRUE(RemoteAdSettings::isFullAdsEnabled);
  EXPECT_EQ(RemoteAdSettings::PauseToHomeORRestartCounter, 1);
}

// One server condition and the lines it must log. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct FetchCase {
  const char* name;
  const char* serverText;  // null: no server file
  bool offline;
  std::vector<std::string> lines;
};

class FetchOutcome : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcome, LogsExactlyItsLines) {
  const FetchCase& c = GetParam();
  test::TempFolder folder;
  const std::string server = folder.file("remote-config.json");
  // With a null text nothing is written, so the client is pointed at a path in the fresh folder
  // where no file exists.
  if (c.serverText) test::writeBytes(server, c.serverText);
  RemoteConfig::of(t.world).setServerFile(server);
  Device::of(t.world).setNetworkReachable(!c.offline);
  startLoader();
  t.run(1.0f);
  EXPECT_EQ(fetchLines(), c.lines);
}

const std::string kFaulted = "Fetch encountered an error.";
const std::string kUnknown = "Fetch failed for unknown reason";

// The offline row has a well-formed file, so only the missing network can make it fail. Being
// offline or having no file logs no error line. A file that is present but malformed adds one
// error before the two lines that all the failures share.
INSTANTIATE_TEST_SUITE_P(
    Server, FetchOutcome,
    ::testing::Values(
        FetchCase{"Offline", R"({"values": {}})", true, {"Fetching data...", kFaulted, kUnknown}},
        FetchCase{"NoServerFile", nullptr, false, {"Fetching data...", kFaulted, kUnknown}},
        FetchCase{"NotJson", "{", false, {"Fetching data...", "<error>", kFaulted, kUnknown}},
        FetchCase{"UnknownPart", R"({"values": {}, "more": 1})", false, {"Fetching data...", "<error>", kFaulted, kUnknown}},
        FetchCase{"BadValue", R"({"values": {"is_ads": [true]}})", false,
                  {"Fetching data...", "<error>", kFaulted, kUnknown}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ABadServerFileGivesOneErrorNamingTheFileAndTheField) {
  test::TempFolder folder;
  const std::string server = folder.file("remote-config.json");
  test::writeBytes(server, R"({"values": {"is_ads": [true]}})");
  RemoteConfig::of(t.world).setServerFile(server);
  startLoader();
  t.run(1.0f);
  // The table above reduces the error to a marker. Here its real text is checked: the file's path,
  // then the field as values.is_ads, then what the field accepts.
  EXPECT_EQ(t.logs.count(LogLevel::Error), 1u) << t.logs.text();
  EXPECT_TRUE(t.logs.contains(server + ": values.is_ads: must be true, false, a number or a text")) << t.logs.text();
}

// The second fetch is asked for before the world runs on, so both log their start first. When the
// first completes, the client's status already belongs to the second and reads as pending. Only
// the second completion goes on to load the data.
TEST_F(RemoteConfigTest, ASecondFetchWhileOneIsInFlightFindsItPending) {
  startLoader();
  t.component<RemoteConfigLoader>("Loader").FetchRemote();
  t.run(1.0f);
  EXPECT_EQ(fetchLines(), (std::vector<std::string>{
                              "Fetching data...", "Fetching data...", "Fetch completed successfully!",
                              "Latest Fetch call still pending.", "Fetch completed successfully!",
                              "Remote data loaded and ready (last fetch time 12/24/2026 2:37:43 AM)."}));
}

TEST_F(RemoteConfigTest, QuittingCancelsAFetchInFlight) {
  startLoader();
  // One frame starts the fetch but does not finish it, so the quit arrives while it is in flight.
  t.step();
  t.world.sendAppQuit();
  t.run(1.0f);
  const std::vector<std::string> lines = fetchLines();
  // This has to be an assertion that stops the test, because the next line indexes element 1.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Fetch canceled.");
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(RemoteConfigTest, TheContinuationOfADestroyedLoaderIsDropped) {
  startLoader();
  t.step();
  // Loading an empty scene destroys the loader between the start and the end of its fetch. The
  // client belongs to the world and still reaches Success, but no completion line is logged, since
  // the object that would log it is gone.
  t.load(R"({"objects": []})", "Elsewhere");
  t.run(1.0f);
  EXPECT_EQ(fetchLines(), (std::vector<std::string>{"Fetching data..."}));
  EXPECT_EQ(RemoteConfig::of(t.world).info().lastFetchStatus, LastFetchStatus::Success) << "the client still settled";
}

// Five fetches an hour per save folder: the sixth, even in the next run, is throttled until an
// hour after the first; an hour on, fetching works again.
TEST(RemoteConfigThrottle, TheSixthFetchWithinAnHourIsThrottledAcrossRuns) {
  // The folder outlives each run below and is the only thing they share, so a throttle that
  // carries over must have been saved in it.
  test::TempFolder folder;
  const Ticks start = LocalDateTime::toTicks(2026, 12, 24, 2, 37, 43);
  // Each call is one run of the game, with its own store, world and set-up over the same folder.
  // The store is declared before the world so that it is destroyed after the world that points to
  // it.
  const auto fetchAt = [&](Ticks when, int fetches) {
    PreferenceStore store(folder.path());
    test::TestWorld t;
    t.world.setPrefs(&store);
    GameSetup setup(t.world);
    setup.loadContent(ZQ_CONTENT_DIR);
    t.world.clock().set(when);
    t.load(R"({"objects": [{"name": "Loader", "components": [{"type": "RemoteConfigLoader"}]}]})");
    // The loader's own fetch counts as the first, so the loop begins at 1: with fetches at 3 it
    // adds two. Running a second before each lets the previous fetch settle, so that none is found
    // pending.
    for (int i = 1; i < fetches; ++i) {
      t.run(1.0f);
      t.component<RemoteConfigLoader>("Loader").FetchRemote();
    }
    t.run(1.0f);
    return t.logs.text();
  };
  const std::string first = fetchAt(start, 3);
  EXPECT_EQ(first.find("throttled"), std::string::npos) << first;
  // Ten minutes on, this run makes fetches four, five and six. The sixth is refused until 3:37:43,
  // one hour after the first fetch at 2:37:43 and not one hour after the refusal.
  const std::string second = fetchAt(start + 10 * 60 * kTicksPerSecond, 3);
  EXPECT_NE(second.find("Fetch throttled until 12/24/2026 3:37:43 AM"), std::string::npos) << second;
  // The search restarts one character past the first match, so npos means there was exactly one
  // refusal.
  EXPECT_EQ(second.find("Fetch throttled until", second.find("Fetch throttled until") + 1), std::string::npos)
      << "the fifth fetch of the hour still went through";
  // At 61 minutes the three fetches of the first run are more than an hour old, so a single new
  // one is let through.
  const std::string later = fetchAt(start + 61 * 60 * kTicksPerSecond, 1);
  EXPECT_EQ(later.find("throttled"), std::string::npos) << later;
}

}  // namespace
}  // namespace zq
