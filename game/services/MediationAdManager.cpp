/*
 * Passes requests from the scene to the ad mediation SDK and brings the SDK's events back. Start
 * initialises the SDK and requests the first adverts, while onEnable and onDisable attach and
 * detach the handlers as a pair, sharing tokens_ and subscribedTo_. A rewarded event leads to
 * AdsManager2::Rewards, after which the recorded placement is cleared. The SDK is looked up for
 * each request, and without one the requests do nothing beyond a possible log line.
 */
#include "game/services/MediationAdManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/services/AdsManager2.h"
#include "game/services/ServicesSettings.h"

namespace zq {
namespace {

// Wraps a member function as a signal handler. Method is deduced apart from the signal's argument
// types, so a handler need only accept those arguments, not declare identical ones. The lambda
// holds a bare pointer to the manager, so the subscription must end before the manager does;
// onDisable ends it.
template <class... A, class Method>
SignalToken bind(Signal<A...>& signal, MediationAdManager* self, Method method) {
  return signal.subscribe([self, method](A... args) { (self->*method)(args...); });
}

}  // namespace

// Null when the world has no ad service, so callers test the result.
AdMediationSdk* MediationAdManager::sdk() const { return world().service<AdMediationSdk>(); }

void MediationAdManager::start() {
  AdMediationSdk* ads = sdk();
  if (ads) {
    ads->validateIntegration();
    // The key must reach the SDK before the load calls below. A key set on the component wins over
    // the one in the settings file.
    ads->init(appKey.empty() ? ServicesSettings::of(world()).adAppKey : appKey);
  }
  LoadInterstitial_Ad();
  LoadRewarded_Ad();
  // The reward handler uses this Ref, so a reward arriving before this lookup would find no
  // dispatcher and pay nothing.
  adManager = world().findObjectOfType<AdsManager2>();
  // The home menu hides a banner that may still be up from another scene; other scenes request
  // one.
  if (IsMenuScene()) {
    if (ads) ads->hideBanner();
  } else {
    LoadBanner_Ad();
  }
}

void MediationAdManager::onEnable() {
  AdMediationSdk* ads = sdk();
  // A second call while subscribed returns here, so no handler is attached twice and no token is
  // overwritten. Without an SDK nothing is recorded, and onDisable then has nothing to undo.
  if (!ads || subscribedTo_) return;
  // Remembers which SDK holds the handlers, so that onDisable detaches from that same one without
  // a new lookup.
  subscribedTo_ = ads;
  AdEvents& e = ads->events();
  using M = MediationAdManager;
  // Tokens are stored by position: 0 for sdkInitialized, 1 to 6 for the banner, 7 to 13 for
  // interstitials and 14 to 20 for rewarded videos. That fills the 21 slots exactly. An event
  // added here also needs a larger kHandlerCount and a line at the same place in onDisable.
  int i = 0;
  tokens_[i++] = bind(e.sdkInitialized, this, &M::SDKinitialized);
  tokens_[i++] = bind(e.bannerLoaded, this, &M::BannerOnAdLoadedEvent);
  tokens_[i++] = bind(e.bannerLoadFailed, this, &M::BannerOnAdLoadFailedEvent);
  tokens_[i++] = bind(e.bannerClicked, this, &M::BannerOnAdClickedEvent);
  tokens_[i++] = bind(e.bannerScreenPresented, this, &M::BannerOnAdScreenPresentedEvent);
  tokens_[i++] = bind(e.bannerScreenDismissed, this, &M::BannerOnAdScreenDismissedEvent);
  tokens_[i++] = bind(e.bannerLeftApplication, this, &M::BannerOnAdLeftApplicationEvent);
  tokens_[i++] = bind(e.interstitialReady, this, &M::InterstitialOnAdReadyEvent);
  tokens_[i++] = bind(e.interstitialLoadFailed, this, &M::InterstitialOnAdLoadFailed);
  tokens_[i++] = bind(e.interstitialOpened, this, &M::InterstitialOnAdOpenedEvent);
  tokens_[i++] = bind(e.interstitialClicked, this, &M::InterstitialOnAdClickedEvent);
  tokens_[i++] = bind(e.interstitialShowSucceeded, this, &M::InterstitialOnAdShowSucceededEvent);
  tokens_[i++] = bind(e.interstitialShowFailed, this, &M::InterstitialOnAdShowFailedEvent);
  tokens_[i++] = bind(e.interstitialClosed, this, &M::InterstitialOnAdClosedEvent);
  tokens_[i++] = bind(e.rewardedOpened, this, &M::RewardedVideoOnAdOpenedEvent);
  tokens_[i++] = bind(e.rewardedClosed, this, &M::RewardedVideoOnAdClosedEvent);
  tokens_[i++] = bind(e.rewardedAvailable, this, &M::RewardedVideoOnAdAvailable);
  tokens_[i++] = bind(e.rewardedUnavailable, this, &M::RewardedVideoOnAdUnavailable);
  tokens_[i++] = bind(e.rewardedShowFailed, this, &M::RewardedVideoOnAdShowFailedEvent);
  tokens_[i++] = bind(e.rewardedRewarded, this, &M::RewardedVideoOnAdRewardedEvent);
  tokens_[i++] = bind(e.rewardedClicked, this, &M::RewardedVideoOnAdClickedEvent);
}

void MediationAdManager::onDisable() {
  AdMediationSdk* ads = subscribedTo_;
  if (!ads) return;
  // Cleared so that a repeated disable returns early and the next enable can subscribe again.
  subscribedTo_ = nullptr;
  AdEvents& e = ads->events();
  // Must walk the events in the same order as onEnable, since the index alone pairs a token with
  // its signal. For example, rewardedRewarded is slot 19 in both; swapping two lines in one method
  // would hand signals the wrong tokens.
  int i = 0;
  e.sdkInitialized.unsubscribe(tokens_[i++]);
  e.bannerLoaded.unsubscribe(tokens_[i++]);
  e.bannerLoadFailed.unsubscribe(tokens_[i++]);
  e.bannerClicked.unsubscribe(tokens_[i++]);
  e.bannerScreenPresented.unsubscribe(tokens_[i++]);
  e.bannerScreenDismissed.unsubscribe(tokens_[i++]);
  e.bannerLeftApplication.unsubscribe(tokens_[i++]);
  e.interstitialReady.unsubscribe(tokens_[i++]);
  e.interstitialLoadFailed.unsubscribe(tokens_[i++]);
  e.interstitialOpened.unsubscribe(tokens_[i++]);
  e.interstitialClicked.unsubscribe(tokens_[i++]);
  e.interstitialShowSucceeded.unsubscribe(tokens_[i++]);
  e.interstitialShowFailed.unsubscribe(tokens_[i++]);
  e.interstitialClosed.unsubscribe(tokens_[i++]);
  e.rewardedOpened.unsubscribe(tokens_[i++]);
  e.rewardedClosed.unsubscribe(tokens_[i++]);
  e.rewardedAvailable.unsubscribe(tokens_[i++]);
  e.rewardedUnavailable.unsubscribe(tokens_[i++]);
  e.rewardedShowFailed.unsubscribe(tokens_[i++]);
  e.rewardedRewarded.unsubscribe(tokens_[i++]);
  e.rewardedClicked.unsubscribe(tokens_[i++]);
}

// Counts the tokens that are set, so it reaches 0 after a disable only because unsubscribe empties
// the token it is given.
int MediationAdManager::subscribedHandlers() const {
  int n = 0;
  for (const SignalToken& t : tokens_) n += t ? 1 : 0;
  return n;
}

void MediationAdManager::onAppPause(bool paused) {
  if (AdMediationSdk* ads = sdk()) ads->onApplicationPause(paused);
}

void MediationAdManager::LoadInterstitial_Ad() {
  if (AdMediationSdk* ads = sdk()) ads->loadInterstitial();
}

void MediationAdManager::LoadRewarded_Ad() {
  if (AdMediationSdk* ads = sdk()) ads->loadRewardedVideo();
}

void MediationAdManager::LoadBanner_Ad() {
  if (AdMediationSdk* ads = sdk()) ads->loadBanner(BannerPosition::Top);
}

bool MediationAdManager::IsMenuScene() const { return world().scenes().currentIndex() == 0; }

void MediationAdManager::ShowInterstitial_Ad() {
  AdMediationSdk* ads = sdk();
  // A missing SDK is treated like an advert that is not ready: both end in the log line below.
  if (ads && ads->isInterstitialReady()) {
    ads->showInterstitial();
    return;
  }
  Log::info("Interstital Not ready");
}

void MediationAdManager::ShowRewardedAd() {
  AdMediationSdk* ads = sdk();
  if (ads && ads->isRewardedVideoAvailable()) {
    ads->showRewardedVideo();
    return;
  }
  Log::info("Rewarded not ready");
}

void MediationAdManager::DestroyBanner() {
  if (AdMediationSdk* ads = sdk()) ads->destroyBanner();
}

void MediationAdManager::SDKinitialized() { Log::info("SDK is initialized"); }

// The SDK's placement and advert info are ignored; what is paid depends on the dispatcher's
// rewardType alone.
void MediationAdManager::RewardedVideoOnAdRewardedEvent(const AdPlacement&, const AdInfo&) {
  Log::info("reward to player");
  AdsManager2* dispatcher = adManager.get();
  if (!dispatcher) {
    Log::warning("MediationAdManager: a reward arrived but the scene has no AdsManager2; nothing is paid");
    return;
  }
  dispatcher->Rewards();
  // Cleared after the payout, because Rewards reads it. A second reward event with no new
  // ShowRewarded between them then finds no placement and pays nothing.
  dispatcher->rewardType.reset();
}

// adManager is not listed, as start finds it by type.
void MediationAdManager::describe(Describer<MediationAdManager>& d) {
  d.field("gameManager", &MediationAdManager::gameManager)
      .field("appKey", &MediationAdManager::appKey)
      .operation("LoadInterstitial_Ad", &MediationAdManager::LoadInterstitial_Ad)
      .operation("LoadRewarded_Ad", &MediationAdManager::LoadRewarded_Ad)
      .operation("LoadBanner_Ad", &MediationAdManager::LoadBanner_Ad)
      .operation("ShowInterstitial_Ad", &MediationAdManager::ShowInterstitial_Ad)
      .operation("ShowRewardedAd", &MediationAdManager::ShowRewardedAd)
      .operation("DestroyBanner", &MediationAdManager::DestroyBanner);
}

}  // namespace zq
