#include "game/services/AdsManager2.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {
namespace {

void addDiamonds(PreferenceStore& prefs, int amount) {
  prefs.writeInt(prefkey::Diamond, prefs.readInt(prefkey::Diamond) + amount);
}

}  // namespace

void AdsManager2::awake() { popUp = std::make_unique<PopUpScript>(world()); }

void AdsManager2::ShowRewarded(const std::string& placement) {
  rewardType = placement;
  if (placement == kLevelEndPlacement) {
    world().prefs().writeInt(prefkey::IsToGet_LevelReward_Clicked, prefkey::IsToGet_LevelReward_ClickedOn);
  }
}

void AdsManager2::Rewards() {
  if (!rewardType) return;
  PreferenceStore& prefs = world().prefs();
  if (*rewardType == kDiamondPlacement) {
    addDiamonds(prefs, 10);
    if (popUp) popUp->RefillCongoShowPopup();
  } else if (*rewardType == kMenuCurrencyPlacement) {
    addDiamonds(prefs, 20);
  }
}

void AdsManager2::describe(Describer<AdsManager2>& d) {
  d.operation("ShowRewarded", &AdsManager2::ShowRewarded).operation("Rewards", &AdsManager2::Rewards);
}

}  // namespace zq
