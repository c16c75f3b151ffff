/*
 * Drives the level-end reward from update(), which lowers time, refreshes the labels and sets
 * rewardAmount by the time left. OnClicked() sets isCollected, which freezes time and with it the
 * amount that ShowRewardedExtraCoins() later pays. The interstitial methods pass the request to
 * the scene's AdCallRefScene2 and only log when there is none. Level completion also starts a
 * routine that waits for AdsHandler and then changes scene.
 */
#include "game/services/TestScrpt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/economy/Labels.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/services/AdCallRefScene2.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsManager2.h"

namespace zq {

Ref<TestScrpt> TestScrpt::instance;

void TestScrpt::awake() {
  if (!instance) instance = this;
}

void TestScrpt::start() { manager = world().findObjectOfType<AdsManager2>(); }

void TestScrpt::update() {
  if (!isCollected) time -= world().time().deltaTime();
  // Whole seconds, rounded; the clock runs on below zero but the label stops at 0.
  Labels::showNumber(timerText.get(), std::lround(std::max(time, 0.0f)));
  // A click stops the clock, so this applies to a click made at or below zero; one made with 2
  // seconds left keeps the button shown.
  if (time <= 0.0f && isCollected) setShown(adButton, false);
  // The bands use the exact time, not the rounded label: at 3.4 the label reads 3 and the reward
  // is still 50, while at exactly 3.0 it is 20. Above 5 neither band applies and the amount stays
  // as it was.
  if (time > 3.0f && time <= 5.0f) {
    rewardAmount = kEarlyReward;
    Labels::showNumber(rewardText.get(), kEarlyReward);
  }
  if (time <= 3.0f) {
    rewardAmount = kLateReward;
    Labels::showNumber(rewardText.get(), kLateReward);
  }
}

void TestScrpt::ShowRewardedExtraCoins() {
  // Pays nothing without a click, since until then the amount still follows the clock.
  if (isCollected) Wallet::add(world().prefs(), prefkey::Diamond, rewardAmount);
}

void TestScrpt::ShowInterstitalAds_Pause() {
  if (AdCallRefScene2* flow = AdCallRefScene2::instance.get()) {
    flow->InterstitialAd_Pause_HomeOrRestart();
  } else {
    Log::warning("TestScrpt: no AdCallRefScene2 in the scene; the pause interstitial is not counted");
  }
}

void TestScrpt::ShowInterstitalAd_LevelFailed() {
  if (AdCallRefScene2* flow = AdCallRefScene2::instance.get()) {
    flow->InterstitialAd_LevelFailed();
  } else {
    Log::warning("TestScrpt: no AdCallRefScene2 in the scene; the level-fail interstitial is not counted");
  }
}

void TestScrpt::ShowInterstitalAd_LevelComplete() {
  if (AdCallRefScene2* flow = AdCallRefScene2::instance.get()) {
    flow->InterstitialAd_Complete();
  } else {
    Log::warning("TestScrpt: no AdCallRefScene2 in the scene; the level-win interstitial is not counted");
  }
  // Started even when no AdCallRefScene2 was found, so the level is left either way.
  startRoutine(levelCompleted());
}

Routine TestScrpt::levelCompleted() {
  AdCallRefScene2* flow = AdCallRefScene2::instance.get();
  if (flow && Device::of(world()).networkReachable()) setShown(flow->AdHelperImageScreen, true);
  if (AdsHandler::instance) {
    // Each check looks the handler up again, so one that disappears during the wait ends it
    // instead of leaving a stale pointer.
    co_await waitUntil([] {
      const AdsHandler* handler = AdsHandler::instance.get();
      return !handler || !handler->interstitial_Controller;
    });
  } else {
    Log::warning("TestScrpt: no AdsHandler in the scene; not waiting for its interstitial");
  }
  // Fetched again rather than reusing `flow`, which may have gone while the routine was suspended.
  if (AdCallRefScene2* current = AdCallRefScene2::instance.get()) {
    setShown(current->AdHelperImageScreen, false);
    setShown(current->LoadingScreen, true);
  }
  Log::warning("Retry Called after ad !222");
  // Comes last, after the helper image has given way to the loading screen.
  world().scenes().loadScene(1);
}

void TestScrpt::ResetSkipLevel() { world().prefs().writeInt(prefkey::gameoverPan, 0); }

void TestScrpt::describe(Describer<TestScrpt>& d) {
  d.field("timerText", &TestScrpt::timerText)
      .field("rewardText", &TestScrpt::rewardText)
      .field("time", &TestScrpt::time)
      .field("adButton", &TestScrpt::adButton)
      .field("RewardType", &TestScrpt::RewardType)
      .operation("OnClicked", &TestScrpt::OnClicked)
      .operation("ShowRewardedExtraCoins", &TestScrpt::ShowRewardedExtraCoins)
      .operation("ShowInterstitalAds_Pause", &TestScrpt::ShowInterstitalAds_Pause)
      .operation("ShowInterstitalAd_LevelFailed", &TestScrpt::ShowInterstitalAd_LevelFailed)
      .operation("ShowInterstitalAd_LevelComplete", &TestScrpt::ShowInterstitalAd_LevelComplete)
      .operation("ResetSkipLevel", &TestScrpt::ResetSkipLevel);
}

}  // namespace zq
