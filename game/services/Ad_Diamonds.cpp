/*
 * Notes a press of the advert button in the preferences and in a member.
 */
#include "game/services/Ad_Diamonds.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"

namespace zq {

// The preference is written even when value is false; only the member follows the argument.
void Ad_Diamonds::OnDiamondsWatchAdClicked(bool value) {
  world().prefs().writeInt(prefkey::IsToGet_10_Clicked, prefkey::IsToGet_10_ClickedOn);
  isdiamondsClicked = value;
}

void Ad_Diamonds::describe(Describer<Ad_Diamonds>& d) {
  d.field("isdiamondsClicked", &Ad_Diamonds::isdiamondsClicked)
      .operation("OnDiamondsWatchAdClicked", &Ad_Diamonds::OnDiamondsWatchAdClicked);
}

}  // namespace zq
