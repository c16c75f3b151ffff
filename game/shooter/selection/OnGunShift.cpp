/*
 * Picks which of two level variants to show from the number of the plain gun in play, in a single
 * pass made on waking. Each flag that is set supplies a threshold to shift, and RemovePopUp
 * follows it. If several flags are set they run in table order, so the highest threshold decides
 * the final state.
 */
#include "game/shooter/selection/OnGunShift.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/flow/Show.h"
#include "game/services/PopUpScript.h"
#include "game/shooter/levels/GunTags.h"

namespace zq::Strikeframe {

void OnGunShift::awake() {
  const std::pair<bool, int> levels[] = {{L3, 2},  {L7, 3},  {L10, 4}, {L13, 5}, {L16, 6},
                                         {L23, 7}, {L30, 8}, {L37, 9}, {L43, 10}};
  for (const auto& [set, threshold] : levels) {
    if (!set) continue;
    shift(threshold);
    RemovePopUp();
  }
}

void OnGunShift::shift(int thresholdGun) {
  // With threshold 4, gun 3 shows Gun1Level and gun 4 shows Gun2Level. A number of 0 leaves both
  // objects as the scene set them.
  const int carried = guntag::plainGunNumber(world());
  if (carried == 0) return;
  const bool second = carried >= thresholdGun;
  setShown(Gun2Level, second);
  setShown(Gun1Level, !second);
}

void OnGunShift::RemovePopUp() {
  bool special = guntag::present(world(), guntag::Snipers);
  for (auto tag : guntag::kSpecial) special = special || guntag::present(world(), tag);
  if (!special) return;
  if (PopUpScript* popups = PopUpScript::instance.get()) popups->TerminatePopUp();
  Log::info("PopUpRemoved");
}

void OnGunShift::describe(Describer<OnGunShift>& d) {
  d.field("L3", &OnGunShift::L3)
      .field("L7", &OnGunShift::L7)
      .field("L10", &OnGunShift::L10)
      .field("L13", &OnGunShift::L13)
      .field("L16", &OnGunShift::L16)
      .field("L23", &OnGunShift::L23)
      .field("L30", &OnGunShift::L30)
      .field("L37", &OnGunShift::L37)
      .field("L43", &OnGunShift::L43)
      .field("Gun1Level", &OnGunShift::Gun1Level)
      .field("Gun2Level", &OnGunShift::Gun2Level)
      .operation("RemovePopUp", &OnGunShift::RemovePopUp);
}

}  // namespace zq::Strikeframe
