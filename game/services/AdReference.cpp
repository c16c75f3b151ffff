/*
 * Drives the home menu: it pays advert rewards, swaps screens and cameras, and counts visits that
 * may lead to an advert. A reward type is recorded on the AdsHandler by ShowRewardAd; when that
 * handler raises its reward event, OnUserHasEarnedReward reads the type, pays it and refreshes the
 * wallet labels. The event subscription follows enable and disable, with a second attempt in
 * start. Ways back to the main screen run as a routine that waits on the handler's interstitial
 * flag.
 */
#include "game/services/AdReference.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/popups/PopupView.h"
#include "game/economy/CoinAnimation.h"
#include "game/economy/Customize_Ball.h"
#include "game/economy/DailyRewardsManager.h"
#include "game/economy/FortuneWheelManager.h"
#include "game/economy/Labels.h"
#include "game/economy/Wallet.h"
#include "game/flow/PrefKeys.h"
#include "game/flow/Show.h"
#include "game/services/AdsHandler.h"
#include "game/services/AdsManager2.h"
#include "game/services/RemoteAdSettings.h"
#include "game/services/RewardAdType.h"

namespace zq {
namespace {

void showView(const Ref<PopupView>& view, bool shown) {
  // An empty reference is skipped, so a scene may leave a screen unassigned.
  if (PopupView* v = view.get()) shown ? v->show() : v->hide();
}

}  // namespace

Ref<AdReference> AdReference::instance;

void AdReference::awake() {
  if (!instance) instance = this;
}

void AdReference::onEnable() { listen(); }

void AdReference::onDisable() { stopListening(); }

void AdReference::start() {
  CoinAnim = world().find(kCoinAnim);
  // With this flag false, AdsHandler::HandleInterstitialClosed requests another interstitial after
  // each close.
  AdsHandler::RequestInterstitalAdCheck = false;
  listen();  // the back-end may have woken after this controller was enabled
  if (AdsHandler* handler = AdsHandler::instance.get()) {
    handler->RequestAllAds();
  } else {
    Log::warning("AdReference: no AdsHandler in the scene; no adverts requested");
  }
}

void AdReference::listen() {
  // Both onEnable and start call this. Without the guard a second subscription would be added and
  // each reward would be paid twice.
  if (listenedTo_) return;
  AdsHandler* handler = AdsHandler::instance.get();
  if (!handler) return;
  listenedTo_ = handler;
  // The callback holds a plain pointer to this component, so onDisable has to remove it before the
  // component goes away.
  rewardToken_ = handler->UserEarnedRewardEvent.subscribe([this] { OnUserHasEarnedReward(); });
}

void AdReference::stopListening() {
  // Uses the remembered handler, not the current instance, because the token belongs to the signal
  // that issued it. Clearing the reference afterwards lets the next enable subscribe again.
  if (AdsHandler* handler = listenedTo_.get()) handler->UserEarnedRewardEvent.unsubscribe(rewardToken_);
  listenedTo_.reset();
}

void AdReference::UpdateCoinValue() {
  const int diamonds = world().prefs().readInt(prefkey::Diamond);
  for (const Ref<Text>& label : TotalScores) Labels::showNumber(label.get(), diamonds);
}

// Pays only when the burst component exists, and tests that before touching the wallet, so a false
// result means the balance is unchanged. The amount is added once whatever the number of bursts:
// the store advert adds 25 and calls the burst twice, not 50.
bool AdReference::payDiamonds(std::string_view type, int amount, int bursts) {
  CoinAnimation* burst = CoinAnim ? CoinAnim->getComponent<CoinAnimation>() : nullptr;
  if (!burst) {
    Log::warning("AdReference: reward type {} pays through the coin burst '{}', which the scene lacks; nothing paid",
                 type, kCoinAnim);
    return false;
  }
  Wallet::add(world().prefs(), prefkey::Diamond, amount);
  for (int i = 0; i < bursts; ++i) burst->add();
  return true;
}

void AdReference::OnUserHasEarnedReward() {
  AdsHandler* handler = AdsHandler::instance.get();
  if (!handler) {
    Log::warning("AdReference: a reward arrived but the scene has no AdsHandler; nothing is paid");
    return;
  }
  const RewardAdType type = handler->CurrentRewardType;
  const std::string_view name = rewardAdTypeName(type);
  // Stays false unless a case really handles the reward, which keeps the labels from being
  // refreshed for nothing.
  bool paid = false;
  switch (type) {
    case RewardAdType::S1_CUSTOMIZATION_DIAMONDS:
    case RewardAdType::S1_MAINMENU_DIAMONDS:
    case RewardAdType::POPUP_IAP_EXTRADIAMONDS: paid = payDiamonds(name, kAdvertDiamonds, 1); break;
    case RewardAdType::S1_INAPP_STORE_DIAMONDS: paid = payDiamonds(name, kAdvertDiamonds, 2); break;
    case RewardAdType::S1_EXTRASPIN:
      // The spin is granted both in memory and in the preferences, and it is set to 1, not added
      // to, so repeated rewards do not pile up.
      FortuneWheelManager::Spin = 1;
      world().prefs().writeInt(prefkey::Spin, 1);
      paid = true;
      break;
    // The amount is the wheel's CoinAmount at the moment the reward arrives, not when the advert
    // was requested.
    case RewardAdType::S1_DOUBLECOINS: paid = payDiamonds(name, FortuneWheelManager::CoinAmount, 1); break;
    // No diamonds are added in this case; it only causes the label refresh below.
    case RewardAdType::S1_DAILYBONUS_EXTRADIAMONDS: paid = true; break;
    case RewardAdType::S1_DAILYBONUS_2X:
      if (DailyRewardsManager* daily = DailyRewardsManager::instance.get()) {
        daily->DoubleDiamonds();
        paid = true;
      } else {
        Log::warning("AdReference: reward type {} pays through the daily rewards, which the scene lacks; nothing paid",
                     name);
      }
      break;
    // The S2 types are left to AdCallRefScene2::OnUserEarnedReward, which pays them in the level
    // scene.
    default: break;
  }
  // Runs after the payment because the labels read the stored balance.
  if (paid) UpdateCoinValue();
}

void AdReference::ShowRewardAd(const std::string& type) {
  // True means the type was parsed and recorded on a handler; the failures have already been
  // logged there.
  if (AdsHandler::showOlderScheme("AdReference", type)) Log::info("Showing Reward ad");
}

void AdReference::ButtonBackToHome() { startRoutine(backToHome(levelsPageScreen)); }

void AdReference::StoreButtonToHome() {
  // Only advances the store counter, behind its switch; the screen change is left to the routine.
  ShowStoreToLevelSelection();
  startRoutine(backToHome(storePageScreen));
}

// The view is taken by value so that the suspended routine owns its reference and does not depend
// on the caller's.
Routine AdReference::backToHome(Ref<PopupView> from) {
  showView(from, false);
  // The handler is looked up again at each check, so the wait also ends if it disappears. With no
  // handler, or with the flag already false, the main screen follows without waiting for an
  // advert.
  co_await waitUntil([] {
    const AdsHandler* handler = AdsHandler::instance.get();
    return !handler || !handler->interstitial_Controller;
  });
  showView(mainScreen, true);
}

void AdReference::ShowAdAtLevelsToHome() {
  if (!RemoteAdSettings::isAds_LevelSelectionToHomeorBack) return;
  RemoteAdSettings::set_l_LevelSelectionToHomeorBack(RemoteAdSettings::l_LevelSelectionToHomeorBack() + 1);
  Log::warning("count: {}", RemoteAdSettings::l_LevelSelectionToHomeorBack());
}

void AdReference::ShowAd_PauseToHomeORRestart() {
  if (RemoteAdSettings::isAds_PauseToHomeORRestart) {
    RemoteAdSettings::set_l_PauseToHomeORRestart(RemoteAdSettings::l_PauseToHomeORRestart() + 1);
  }
}

void AdReference::ShowStoreToLevelSelection() {
  if (RemoteAdSettings::isAds_StoreToMainMenu) {
    RemoteAdSettings::set_l_StoreToMainMenu(RemoteAdSettings::l_StoreToMainMenu() + 1);
  }
}

// Restores the menu camera. It is shared by the way back from customization and by the jump to the
// store.
void AdReference::CameraRef() {
  setShown(MainCamera_MainMenu, true);
  setShown(CustomizationCamera, false);
}

// Back_CustomizationScreenPanel undoes these four changes, so a screen or camera switched here
// needs its counterpart there.
void AdReference::Select_CustomizationScreenPanel() {
  showView(CustomizationScreen, true);
  showView(mainScreen, false);
  setShown(MainCamera_MainMenu, false);
  setShown(CustomizationCamera, true);
}

void AdReference::Back_CustomizationScreenPanel() {
  CameraRef();
  showView(CustomizationScreen, false);
  showView(mainScreen, true);
}

void AdReference::InsuffiecientCoins_Bool() { Customize_Ball::PanelCustomization = false; }

// Leads from the warning panel to the store. The camera is reset as well, since the customization
// camera may still be the active one.
void AdReference::InSufficientPanel() {
  Log::warning("1223333333");
  setShown(InSufficient, false);
  showView(storePageScreen, true);
  showView(mainScreen, false);
  setShown(SelectBallPanel, false);
  CameraRef();
  setShown(SpinWheelCanvas, false);
}

// CoinAnim is not listed because start finds it by name.
void AdReference::describe(Describer<AdReference>& d) {
  d.field("TotalScores", &AdReference::TotalScores)
      .field("MainCamera_MainMenu", &AdReference::MainCamera_MainMenu)
      .field("CustomizationCamera", &AdReference::CustomizationCamera)
      .field("SelectBallPanel", &AdReference::SelectBallPanel)
      .field("InSufficient", &AdReference::InSufficient)
      .field("SpinWheelCanvas", &AdReference::SpinWheelCanvas)
      .field("AD2", &AdReference::AD2)
      .field("mainScreen", &AdReference::mainScreen)
      .field("levelsPageScreen", &AdReference::levelsPageScreen)
      .field("storePageScreen", &AdReference::storePageScreen)
      .field("CustomizationScreen", &AdReference::CustomizationScreen)
      .operation("UpdateCoinValue", &AdReference::UpdateCoinValue)
      .operation("OnUserHasEarnedReward", &AdReference::OnUserHasEarnedReward)
      .operation("ShowRewardAd", &AdReference::ShowRewardAd)
      .operation("ButtonBackToHome", &AdReference::ButtonBackToHome)
      .operation("StoreButtonToHome", &AdReference::StoreButtonToHome)
      .operation("ShowAdAtLevelsToHome", &AdReference::ShowAdAtLevelsToHome)
      .operation("ShowAd_PauseToHomeORRestart", &AdReference::ShowAd_PauseToHomeORRestart)
      .operation("ShowStoreToLevelSelection", &AdReference::ShowStoreToLevelSelection)
      .operation("ShowAdAfterLevelSelection", &AdReference::ShowAdAfterLevelSelection)
      .operation("Select_CustomizationScreenPanel", &AdReference::Select_CustomizationScreenPanel)
      .operation("Back_CustomizationScreenPanel", &AdReference::Back_CustomizationScreenPanel)
      .operation("CameraRef", &AdReference::CameraRef)
      .operation("InsuffiecientCoins_Bool", &AdReference::InsuffiecientCoins_Bool)
      .operation("InSufficientPanel", &AdReference::InSufficientPanel);
}

}  // namespace zq
