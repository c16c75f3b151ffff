/*
 * Resets the process-wide advert switches, cycle lengths and counters to their launch values.
 */
#include "game/services/RemoteAdSettings.h"

namespace zq {

void RemoteAdSettings::restoreDefaults() {
  isFullAdsEnabled = isIntAdsEnabled = true;
  isAds_LevelSelectionToHomeorBack = isAds_AdAfterLevelSelection = isAds_StoreToMainMenu = true;
  isAds_PauseToHomeORRestart = isAds_LevelFail = isAds_LevelWin = true;
  AdAfterLevelSelectionCounter = LevelSelectionToHomeorBackCounter = StoreToMainMenuCounter = 1;
  PauseToHomeORRestartCounter = adsWinCounter = adsFailCounter = adsStartlevel = 1;
  // Assigned directly because the setters cannot do this: with a cycle of 1 and a counter at 1,
  // setting 0 stores 1.
  l_LevelSelectionToHomeorBack_ = l_StoreToMainMenu_ = l_PauseToHomeORRestart_ = 0;
  l_AdAfterLevelSelection_ = l_adsWinCounter_ = l_adsFailCounter_ = 0;
}

}  // namespace zq
