// What a rewarded advert of the older scheme pays for. The member names are part of the
// interface: buttons pass them as text and they are parsed back (case-sensitive).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zq {

enum class RewardAdType : std::int32_t {
  NONE = 0,
  S1_CUSTOMIZATION_DIAMONDS = 1,
  S1_INAPP_STORE_DIAMONDS = 2,
  S1_MAINMENU_DIAMONDS = 3,
  S2_LEVELFAIL_DIAMONDS = 4,
  S2_LEVELFAIL_ENERGY = 5,
  S2_SKIPLEVEL = 6,
  POPUP_IAP_EXTRADIAMONDS = 7,
  S1_EXTRASPIN = 8,
  S1_DOUBLECOINS = 9,
  S1_DAILYBONUS_EXTRADIAMONDS = 10,
  S1_DAILYBONUS_2X = 11,
  zentri_rewarded_menu_dailyreward = 12,
  zentri_rewarded_menu_randomgift = 13,
  zentri_rewarded_menu_waittime = 14,
  zentri_rewarded_levelselect_unlocklevel = 15,
  zentri_rewarded_levelend_reward = 16,
  zentri_rewarded_menu_item = 17,
  zentri_rewarded_menu_tryitem = 18,
  zentri_rewarded_menu_currency = 19,
};

/// The member named exactly `name`, or nothing.
std::optional<RewardAdType> parseRewardAdType(std::string_view name);
/// The member's name; "?" for a value that names no member.
std::string_view rewardAdTypeName(RewardAdType type);

}  // namespace zq
