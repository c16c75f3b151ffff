/*
 * Pays rewarded adverts by placement name. ShowRewarded must come first, as it stores the name
 * that Rewards later compares with the known placements. Diamonds go straight into the wallet,
 * some placements only set a flag, and the rest are passed to other scene objects, with a warning
 * through missing when the receiver is absent. Ball trials go through payTrial, which changes the
 * saved skin and the preview ball together.
 */
#include "game/services/AdsManager2.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/economy/BallSkin.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/DailyRewardsManager.h"
#include "game/economy/FortuneWheelManager.h"
#include "game/economy/Wallet.h"
#include "game/flow/LevelSelect.h"
#include "game/flow/PrefKeys.h"
#include "game/services/TestScrpt.h"

namespace zq {
namespace {

// The number after `prefix` in `placement` when it is exactly prefix + digits; 0 otherwise.
int numberAfter(std::string_view placement, std::string_view prefix) {
  // A name equal to the bare prefix is turned away here too, so digits is never empty when front
  // is called.
  if (placement.size() <= prefix.size() || placement.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = placement.substr(prefix.size());
  // Gives each number one spelling: a suffix of 3 is accepted, 03 is not.
  if (digits.front() == '0') return 0;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Requiring the parse to reach the end rejects a suffix such as 3x, and the error code catches
  // numbers too large for int. Callers start their ranges at 1, so 0 means no match.
  return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

}  // namespace

// The popup helper needs the world, so it is made here; Rewards tests for it in case awake has not
// run.
void AdsManager2::awake() { popUp = std::make_unique<PopUpScript>(world()); }

void AdsManager2::ShowRewarded(const std::string& placement) {
  rewardType = placement;
  if (placement == kLevelEndPlacement) {
    world().prefs().writeInt(prefkey::IsToGet_LevelReward_Clicked, prefkey::IsToGet_LevelReward_ClickedOn);
  }
}

void AdsManager2::missing(std::string_view placement, std::string_view receiver) const {
  Log::warning("AdsManager2: placement '{}' pays through {}, which the scene lacks; nothing paid", placement,
               receiver);
}

void AdsManager2::Rewards() {
  if (!rewardType) return;
  // This is a view into rewardType, which must not be reassigned while the method is still using
  // it.
  const std::string_view placement = *rewardType;
  PreferenceStore& prefs = world().prefs();
  if (placement == kDiamondPlacement) {
    Wallet::add(prefs, prefkey::Diamond, 10);
    if (popUp) popUp->RefillCongoShowPopup();
  } else if (placement == kMenuCurrencyPlacement) {
    Wallet::add(prefs, prefkey::Diamond, 20);
  } else if (placement == kRandomGiftPlacement) {
    Log::info("Spin");
    Wallet::add(prefs, prefkey::Diamond, FortuneWheelManager::CoinAmount);
  } else if (placement == kWaitTimePlacement) {
    if (FortuneWheelManager* wheel = FortuneWheelManager::instance.get()) {
      wheel->ToReduceTime = true;
    } else {
      missing(placement, "the fortune wheel");
    }
  } else if (placement == kDailyRewardPlacement) {
    if (DailyRewardsManager* daily = DailyRewardsManager::instance.get()) {
      Log::info("daily");
      daily->DoubleDiamonds();
    } else {
      missing(placement, "the daily rewards");
    }
  } else if (placement == kUnlockLevelPlacement) {
    AdWatchUnlockLevel();
  } else if (placement == kLevelEndPlacement) {
    if (TestScrpt* levelEnd = TestScrpt::instance.get()) {
      levelEnd->ShowRewardedExtraCoins();
    } else {
      missing(placement, "the level-end reward (TestScrpt)");
    }
  } else if (placement == kBatteryPlacement) {
    // Nothing is added to the stored battery here; the reward is only flagged.
    isBatteryCollected = true;
  } else if (const int item = numberAfter(placement, kItemPrefix); item >= 1 && item <= 3) {
    // All items from 1 to 3 set the same flag, so the item number is not kept.
    isWatched = true;
  } else if (const int k = numberAfter(placement, kTryBallPrefix); k >= 1 && k <= kTryBalls) {
    payTrial(placement, k);
  }
  // Items 4 to 10 and 12 to 14 are recognised and pay nothing, as does any other name.
}

// Finds the skin entry and the preview ball before writing anything, so a missing one leaves the
// preferences untouched. Trials count from 1 and cBall from 0: trial 1 uses cBall[0], and a list
// shorter than k yields a warning.
void AdsManager2::payTrial(std::string_view placement, int k) {
  const auto entry = static_cast<std::size_t>(k - 1);
  SceneObject* entryObject = entry < cBall.size() ? cBall[entry].get() : nullptr;
  Customize_Ball* skinEntry = entryObject ? entryObject->getComponentInParent<Customize_Ball>() : nullptr;
  if (!skinEntry) return missing(placement, "skin entry " + std::to_string(k - 1) + " (cBall)");
  BallSkin* preview = BallSkin::onPreviewBall(world());
  if (!preview) return missing(placement, std::string("the preview ball '") + BallSkin::kPreviewBall + "'");

  PreferenceStore& prefs = world().prefs();
  prefs.writeInt(prefkey::TRY_ONCE, prefkey::TRY_ONCEOn);
  const int skin = trialSkin(k);
  skinEntry->materialnumber = skin;
  // The entry and the preference get the same skin, and both are set before the preview's callback
  // runs.
  prefs.writeInt(prefkey::Ball_mat, skin);
  preview->callback();
}

void AdsManager2::AdWatchUnlockLevel() {
  if (LevelSelect* list = LevelSelect::instance.get()) {
    list->AdWatchUnlockLevel();
  } else {
    missing(kUnlockLevelPlacement, "the level list (LevelSelect)");
  }
}

// Saves skin 2 even if the preview ball is absent, and unlike payTrial leaves TRY_ONCE alone.
void AdsManager2::tryBall() {
  world().prefs().writeInt(prefkey::Ball_mat, 2);
  if (BallSkin* preview = BallSkin::onPreviewBall(world())) {
    preview->callback();
  } else {
    Log::warning("AdsManager2: tryBall found no preview ball '{}'", BallSkin::kPreviewBall);
  }
}

void AdsManager2::describe(Describer<AdsManager2>& d) {
  d.field("cBall", &AdsManager2::cBall)
      .operation("ShowRewarded", &AdsManager2::ShowRewarded)
      .operation("Rewards", &AdsManager2::Rewards)
      .operation("AdWatchUnlockLevel", &AdsManager2::AdWatchUnlockLevel)
      .operation("tryBall", &AdsManager2::tryBall);
}

}  // namespace zq
