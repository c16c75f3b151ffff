// The local ad network: keys, fill delays, fill patterns, offline, repeated loads, the close
// gate, the reward at the end of the video, reloading, the app pausing, the banner and the
// panels' top layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/TestWorld.h"

namespace zq {
namespace {

// Drives the local ad network inside a test world and checks what it shows and which events it
// raises. The constructor prepares the UI, a scripted input source and an empty scene, then
// installs the network and subscribes a recorder to its signals. Tests call init themselves, so
// settings can be changed first. Time passes in frames of 0.02 s, and presses go through the input
// system as a player's would. The recorded names keep their order, so a test can compare the whole
// sequence or count one event.
class AdNetworkTest : public ::testing::Test {
 public:
  AdNetworkTest() {
    registerUiComponents();
    UiEventSystem::install(t.world);
    InputSystem::of(t.world)->setSource(&script);
    EXPECT_TRUE(t.world.scenes().setContentDir(ZQ_CONTENT_DIR).empty());  // the advert panels
    t.load(R"({"objects": []})", "Level");
    network = &LocalAdNetwork::install(t.world);
    AdEvents& e = network->events();
    record(e.sdkInitialized, "initialized");
    record(e.interstitialReady, "interstitial ready");
    record(e.interstitialLoadFailed, "interstitial failed");
    record(e.interstitialOpened, "interstitial opened");
    record(e.interstitialClosed, "interstitial closed");
    record(e.rewardedAvailable, "rewarded available");
    record(e.rewardedUnavailable, "rewarded unavailable");
    record(e.rewardedClosed, "rewarded closed");
    record(e.rewardedRewarded, "rewarded");
    record(e.bannerLoaded, "banner loaded");
    record(e.bannerLoadFailed, "banner failed");
  }

  // The signals carry different arguments. The template accepts any of them and drops the values,
  // so just the name is kept.
  template <class... A>
  void record(Signal<A...>& signal, std::string name) {
    signal.subscribe([this, name](A...) { events.push_back(name); });
  }
  int count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

  void init() { network->init("1f3a9c5e7"); }
  /// Runs `seconds` of frames of 0.02 s.
  void run(double seconds) { t.step(static_cast<int>(seconds / 0.02 + 0.5)); }
  /// A finger on the named widget, lifted a frame later (as an input script presses it).
  void press(const std::string& widget) {
    // The events carry the widget's name as text and leave the position empty, so a test need not
    // know where the panel puts its button.
    InputEvent down = InputEvent::touchDown(0, {}), up = InputEvent::touchUp(0, {});
    down.text = up.text = widget;
    // With the frame counter at 145, the finger lands on frame 146 and lifts on 147. The two steps
    // below run exactly those frames, so each press costs 0.04 s.
    script.at(t.world.time().frameCount() + 1, down).at(t.world.time().frameCount() + 2, up);
    t.step(2);
  }

  test::TestWorld t;
  ScriptedInput script;
  LocalAdNetwork* network = nullptr;
  std::vector<std::string> events;
};

TEST_F(AdNetworkTest, OnlyNineLowerCaseHexCharactersAreAKeyAndLoadsFailWithoutOne) {
  for (const auto& [key, valid] : std::vector<std::pair<std::string, bool>>{
           {"1f3a9c5e7", true}, {"000000000", true}, {"1F3A9C5E7", false}, {"1f3a9c5e", false},
           {"1f3a9c5e70", false}, {"1f3a9c5eg", false}, {" 1f3a9c5e", false}, {"", false}}) {
    // Each key gets a new world, so the error count starts at zero.
    test::TestWorld w;
    LocalAdNetwork& ads = LocalAdNetwork::install(w.world);
    int failed = 0;
    ads.events().interstitialLoadFailed.subscribe([&] { ++failed; });
    ads.init(key);
    EXPECT_EQ(w.logs.count(LogLevel::Error), valid ? 0u : 1u) << key;
    // The empty key has to be excluded, because any text contains the empty string.
    EXPECT_FALSE(w.logs.contains(key) && !key.empty() && !valid) << "the key stays out of the log";
    ads.loadInterstitial();
    w.run(1.0f);
    EXPECT_EQ(ads.isInterstitialReady(), valid) << key;
    // With a refused key the load still answers, with one failure event, rather than leaving the
    // game waiting.
    EXPECT_EQ(failed, valid ? 0 : 1) << key;
  }
}

TEST_F(AdNetworkTest, EachKindAnswersAfterItsFillDelay) {
  init();
  network->loadInterstitial();
  network->loadRewardedVideo();
  network->loadBanner(BannerPosition::Top);
  // 0.48 s is 24 frames and the 0.02 s below is the 25th, so each pair of checks pins a delay to a
  // single frame.
  run(0.48);
  EXPECT_FALSE(network->bannerVisible());
  run(0.02);
  EXPECT_TRUE(network->bannerVisible()) << "banner: 0.5 s";
  run(0.48);
  EXPECT_FALSE(network->isInterstitialReady());
  run(0.02);
  EXPECT_TRUE(network->isInterstitialReady()) << "interstitial: 1 s";
  run(0.48);
  EXPECT_FALSE(network->isRewardedVideoAvailable());
  run(0.02);
  EXPECT_TRUE(network->isRewardedVideoAvailable()) << "rewarded: 1.5 s";
  EXPECT_EQ(events, (std::vector<std::string>{"initialized", "banner loaded", "interstitial ready", "rewarded available"}));
}

TEST_F(AdNetworkTest, TheFillPatternCyclesAndOfflineLoadsDoNotFill) {
  AdNetworkSettings settings;
  // Every second load fails under this pattern, which starts over when it reaches its end.
  settings.interstitial.fill = {true, false};
  network->setSettings(settings);
  init();
  // A filled advert has to be shown and closed before the next load, since a load is ignored while
  // one is still held. The 3 s wait gets past the point from which it may be closed.
  const auto loadAndShow = [&] {
    network->loadInterstitial();
    run(1.0);
    const bool ready = network->isInterstitialReady();
    if (ready) {
      network->showInterstitial();
      run(3.0);
      network->pressClose();
    }
    return ready;
  };
  EXPECT_TRUE(loadAndShow());
  EXPECT_FALSE(loadAndShow());
  Device::of(t.world).setNetworkReachable(false);
  EXPECT_FALSE(loadAndShow()) << "offline";
  Device::of(t.world).setNetworkReachable(true);
  EXPECT_TRUE(loadAndShow()) << "an offline load leaves the pattern where it was";
  EXPECT_FALSE(loadAndShow());
  // Two misses come from the pattern and one from being offline.
  EXPECT_EQ(count("interstitial failed"), 3);
}

TEST_F(AdNetworkTest, ALoadWhileOneIsLoadingOrLoadedIsIgnored) {
  init();
  // Loads come at 0 s, 0.5 s and 1 s: one starts the wait, one falls into it and one finds the
  // advert ready. The last 2 s leave room for a second ready event to show itself.
  network->loadInterstitial();
  run(0.5);
  network->loadInterstitial();
  run(0.5);
  network->loadInterstitial();
  run(2.0);
  EXPECT_EQ(count("interstitial ready"), 1);
}

TEST_F(AdNetworkTest, AnInterstitialClosesOnlyAfterSkipAfter) {
  init();
  network->loadInterstitial();
  run(1.0);
  network->showInterstitial();
  ASSERT_NE(t.world.find("AdClose"), nullptr);
  run(2.9);
  // The 145 frames waited plus the two of the press put the lift at 2.94 s. Three more frames
  // reach 3 s, and the second press then lifts at 3.04 s.
  press("AdClose");
  EXPECT_TRUE(network->showing()) << "2.94 s: not yet";
  run(0.06);
  press("AdClose");
  EXPECT_FALSE(network->showing()) << "just past 3 s";
  // The network stops showing at once, but the panel's objects are looked for after one more
  // frame.
  t.step();
  EXPECT_EQ(t.world.find("AdClose"), nullptr);
  EXPECT_EQ(count("interstitial opened"), 1);
  EXPECT_EQ(count("interstitial closed"), 1);
  EXPECT_FALSE(network->isInterstitialReady()) << "nothing reloads an interstitial by itself";
  EXPECT_EQ(network->interstitialsShown(), 1);
}

// One closing time for a rewarded video and the number of rewards it must have paid by the end.
struct RewardCase {
  const char* name;
  double closeAfter;  // seconds after the show
  int rewards;
};

// The fixture is already a GoogleTest test class, so the parameter comes in through the interface
// class rather than TestWithParam.
class RewardedVideo : public AdNetworkTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedVideo, PaysOnceAtTheEndOfTheVideoNothingWhenClosedEarlierAndReloadsAfterClosing) {
  const RewardCase c = GetParam();
  init();
  network->loadRewardedVideo();
  run(1.5);
  network->showRewardedVideo();
  run(c.closeAfter);
  press("AdClose");
  EXPECT_FALSE(network->showing()) << "a rewarded video closes at any time";
  // Ten seconds cover the 1.5 s fill delay of the reload, and would also bring out a reward paid
  // late or twice.
  run(10.0);
  EXPECT_EQ(count("rewarded"), c.rewards);
  EXPECT_EQ(network->rewardsPaid(), c.rewards);
  EXPECT_EQ(count("rewarded closed"), 1);
  EXPECT_TRUE(network->isRewardedVideoAvailable()) << "a new video loaded after the close";
  // One availability event is from the first load and one from the reload.
  EXPECT_EQ(count("rewarded available"), 2);
}

// The video lasts 5 s. Waiting 4.9 s and pressing lifts the finger at 4.94 s, too early to be
// paid, while 5 s is enough. Waiting far longer must not pay again.
INSTANTIATE_TEST_SUITE_P(Close, RewardedVideo,
                         ::testing::Values(RewardCase{"AtOnce", 0.0, 0}, RewardCase{"JustBeforeTheEnd", 4.9, 0},
                                           RewardCase{"AfterTheEnd", 5.0, 1}, RewardCase{"MuchLater", 30.0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, EveryDelayAndTimerHaltsWhileTheAppIsPaused) {
  init();
  network->loadRewardedVideo();
  run(1.0);
  // 1 s of the 1.5 s delay has passed. If the pause counted, the video would be ready during it,
  // but the missing 0.5 s is still owed afterwards.
  t.world.sendAppPause(true);
  run(5.0);
  EXPECT_FALSE(network->isRewardedVideoAvailable());
  t.world.sendAppPause(false);
  run(0.5);
  ASSERT_TRUE(network->isRewardedVideoAvailable());
  network->showRewardedVideo();
  run(4.0);
  // The same split for the video: 4 s before the pause and 1 s after it make up its 5 s.
  t.world.sendAppPause(true);
  run(5.0);
  EXPECT_EQ(count("rewarded"), 0);
  t.world.sendAppPause(false);
  run(1.0);
  EXPECT_EQ(count("rewarded"), 1);
}

TEST_F(AdNetworkTest, APanelIsAboveEverythingTakesEveryPointerAndOutlivesASceneChange) {
  init();
  network->loadInterstitial();
  run(1.0);
  network->showInterstitial();
  t.step();
  // The point lies near a corner, away from any advert button, and must still hit the shade, so no
  // touch reaches the game below.
  Graphic* hit = UiEventSystem::of(t.world)->raycast({20.0f, 20.0f});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->object().name(), "AdShade");
  // Loading another scene replaces the game's objects. The advert must survive it and still be
  // closable once its 3 s are over.
  t.load(R"({"objects": []})", "Next");
  run(3.0);
  press("AdClose");
  EXPECT_FALSE(network->showing());
}

TEST_F(AdNetworkTest, TheBannerIsAStandardStripAtTheTopUntilHiddenOrDestroyed) {
  init();
  network->loadBanner(BannerPosition::Top);
  run(0.5);
  ASSERT_TRUE(network->bannerVisible());
  const UiRect strip = t.world.find("Banner")->getComponent<RectTransform>()->screenRect();
  EXPECT_FLOAT_EQ(strip.size().x, 320.0f);
  EXPECT_FLOAT_EQ(strip.size().y, 50.0f);
  // Screen y grows upwards, so the strip's upper edge at 720 is the top of the screen.
  EXPECT_FLOAT_EQ(strip.max().y, 720.0f);
  // Hiding keeps the loaded banner, so the next load shows it without a delay and without a second
  // loaded event. Destroying discards it, and the load after that waits the full 0.5 s.
  network->hideBanner();
  EXPECT_FALSE(network->bannerVisible());
  network->loadBanner(BannerPosition::Top);
  EXPECT_TRUE(network->bannerVisible()) << "a loaded banner shows again at once";
  EXPECT_EQ(count("banner loaded"), 1);
  network->destroyBanner();
  EXPECT_FALSE(network->bannerVisible());
  // Hiding when there is no banner must not keep the next one from showing.
  network->hideBanner();
  network->loadBanner(BannerPosition::Top);
  run(0.5);
  EXPECT_TRUE(network->bannerVisible()) << "a new load after destroying";
}

TEST_F(AdNetworkTest, ABadSettingsFileGivesOneErrorNamingTheFieldAndLeavesAdvertsOff) {
  // Each entry pairs a faulty text with the field the message must name. A skip time is refused
  // for a banner, and an unknown section is refused like a bad value.
  for (const auto& [text, field] : std::vector<std::pair<std::string, std::string>>{
           {R"({"interstitial": {"fillDelay": -1}})", "interstitial.fillDelay"},
           {R"({"rewarded": {"fill": []}})", "rewarded.fill"},
           {R"({"rewarded": {"duration": 0}})", "rewarded.duration"},
           {R"({"banner": {"panel": 3}})", "banner.panel"},
           {R"({"banner": {"skipAfter": 1}})", "banner.skipAfter"},
           {R"({"video": {}})", "video"},
           {R"([1, 2])", "not a JSON object"}}) {
    std::string error;
    EXPECT_FALSE(AdNetworkSettings::parse(text, "ad-network.json", error).has_value()) << text;
    EXPECT_NE(error.find("ad-network.json: " + field), std::string::npos) << error;
  }
  test::TestWorld w;
  LocalAdNetwork& ads = LocalAdNetwork::install(w.world);
  EXPECT_FALSE(ads.loadSettings("/nonexistent/ad-network.json"));
  // The key is valid, so the failed settings are what keeps the load from filling. Neither this
  // call nor the load may add an error to the one already logged.
  ads.init("1f3a9c5e7");
  ads.loadInterstitial();
  w.run(2.0f);
  EXPECT_FALSE(ads.isInterstitialReady());
  EXPECT_EQ(w.logs.count(LogLevel::Error), 1u) << w.logs.text();
}

}  // namespace
}  // namespace zq
