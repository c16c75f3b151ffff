/*
 * Converts reward kinds to text and back through one table in which a name's position is its enum
 * value, so the table must keep the enum's order and have no gaps.
 */
#include "game/services/RewardAdType.h"

#include <array>

namespace zq {
namespace {

// Indexed by value.
constexpr std::array<std::string_view, 20> kNames = {
    "NONE",
    "S1_CUSTOMIZATION_DIAMONDS",
    "S1_INAPP_STORE_DIAMONDS",
    "S1_MAINMENU_DIAMONDS",
    "S2_LEVELFAIL_DIAMONDS",
    "S2_LEVELFAIL_ENERGY",
    "S2_SKIPLEVEL",
    "POPUP_IAP_EXTRADIAMONDS",
    "S1_EXTRASPIN",
    "S1_DOUBLECOINS",
    "S1_DAILYBONUS_EXTRADIAMONDS",
    "S1_DAILYBONUS_2X",
    "zentri_rewarded_menu_dailyreward",
    "zentri_rewarded_menu_randomgift",
    "zentri_rewarded_menu_waittime",
    "zentri_rewarded_levelselect_unlocklevel",
    "zentri_rewarded_levelend_reward",
    "zentri_rewarded_menu_item",
    "zentri_rewarded_menu_tryitem",
    "zentri_rewarded_menu_currency",
};

}  // namespace

std::optional<RewardAdType> parseRewardAdType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The index found is the value itself: "S2_SKIPLEVEL" stands at index 6 and gives the member
    // with value 6.
    if (kNames[i] == name) return static_cast<RewardAdType>(i);
  }
  return std::nullopt;
}

std::string_view rewardAdTypeName(RewardAdType type) {
  // A negative value turns into a huge unsigned one, so the single upper bound below rejects it as
  // well.
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace zq
