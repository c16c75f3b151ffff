// The advert switches, cycle lengths and running counters, one process-wide record. It starts
// from the defaults below and keeps them: fetched remote values are not copied in, and the key
// names are held for reference only. The counters advance and cycle, but no advert waits on
// them.
#pragma once

#include <cstdint>

namespace zq {

class RemoteAdSettings {
 public:
  RemoteAdSettings() = delete;

  // Remote configuration keys naming each setting.
  static constexpr const char* Full_Ads = "All_ADS";
  static constexpr const char* Inters_Ads = "All_Interstitial";
  static constexpr const char* Ad_LevelSelectionToHomeorBack = "Ad_LevelSelectionToHomeorBack";
  static constexpr const char* Ad_AfterLevelSelection = "Ad_AfterLevelSelection";
  static constexpr const char* Ad_StoreToMainMenu = "Ad_StoreToMainMenu";
  static constexpr const char* Ad_PauseToHomeORRestart = "Ad_PauseToHomeORRestart";
  static constexpr const char* Ad_LevelFail_Available = "Ad_LevelFail_Available";
  static constexpr const char* Ad_LevelWin_Available = "Ad_LevelWin_Available";
  static constexpr const char* LevelFail_Counter = "LevelFail_Counter";
  static constexpr const char* LevelWin_Counter = "LevelWin_Counter";
  static constexpr const char* LevelSelection_Counter = "LevelSelection_Counter";
  static constexpr const char* LevelsToHomeorBack_Counter = "LevelsToHomeorBack_Counter";
  static constexpr const char* StoreToMainMenu_Counter = "StoreToMainMenu_Counter";
  static constexpr const char* PauseToHomeORRestart_Counter = "PauseToHomeORRestart_Counter";
  static constexpr const char* Ads_Start_Level = "Ads_Start_Level";

  // Switches.
  static inline bool isFullAdsEnabled = true;  // the second back-end's interstitials at all
  static inline bool isIntAdsEnabled = true;   // the second back-end's interstitials
  static inline bool isAds_LevelSelectionToHomeorBack = true;
  static inline bool isAds_AdAfterLevelSelection = true;  // read by nothing
  static inline bool isAds_StoreToMainMenu = true;
  static inline bool isAds_PauseToHomeORRestart = true;
  static inline bool isAds_LevelFail = true;
  static inline bool isAds_LevelWin = true;

  // Cycle lengths of the counters.
  static inline std::int32_t AdAfterLevelSelectionCounter = 1;
  static inline std::int32_t LevelSelectionToHomeorBackCounter = 1;
  static inline std::int32_t StoreToMainMenuCounter = 1;
  static inline std::int32_t PauseToHomeORRestartCounter = 1;
  static inline std::int32_t adsWinCounter = 1;
  static inline std::int32_t adsFailCounter = 1;
  static inline std::int32_t adsStartlevel = 1;  // read by nothing

  // The running counters. A set at or past the cycle length starts the cycle again at 1,
  // whatever value was passed; otherwise the counter takes the value.
  static std::int32_t l_LevelSelectionToHomeorBack() { return l_LevelSelectionToHomeorBack_; }
  static void set_l_LevelSelectionToHomeorBack(std::int32_t v) { set(l_LevelSelectionToHomeorBack_, LevelSelectionToHomeorBackCounter, v); }
  static std::int32_t l_StoreToMainMenu() { return l_StoreToMainMenu_; }
  static void set_l_StoreToMainMenu(std::int32_t v) { set(l_StoreToMainMenu_, StoreToMainMenuCounter, v); }
  static std::int32_t l_PauseToHomeORRestart() { return l_PauseToHomeORRestart_; }
  static void set_l_PauseToHomeORRestart(std::int32_t v) { set(l_PauseToHomeORRestart_, PauseToHomeORRestartCounter, v); }
  static std::int32_t l_AdAfterLevelSelection() { return l_AdAfterLevelSelection_; }
  static void set_l_AdAfterLevelSelection(std::int32_t v) { set(l_AdAfterLevelSelection_, AdAfterLevelSelectionCounter, v); }
  static std::int32_t l_adsWinCounter() { return l_adsWinCounter_; }
  static void set_l_adsWinCounter(std::int32_t v) { set(l_adsWinCounter_, adsWinCounter, v); }
  static std::int32_t l_adsFailCounter() { return l_adsFailCounter_; }
  static void set_l_adsFailCounter(std::int32_t v) { set(l_adsFailCounter_, adsFailCounter, v); }

  /// Every member back to its default, as at launch (tests).
  static void restoreDefaults();

 private:
  static void set(std::int32_t& counter, std::int32_t cycle, std::int32_t value) { counter = counter >= cycle ? 1 : value; }

  static inline std::int32_t l_LevelSelectionToHomeorBack_ = 0;
  static inline std::int32_t l_StoreToMainMenu_ = 0;
  static inline std::int32_t l_PauseToHomeORRestart_ = 0;
  static inline std::int32_t l_AdAfterLevelSelection_ = 0;  // nothing advances it
  static inline std::int32_t l_adsWinCounter_ = 0;
  static inline std::int32_t l_adsFailCounter_ = 0;
};

}  // namespace zq
