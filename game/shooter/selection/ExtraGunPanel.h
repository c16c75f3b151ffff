// The special-gun tab: the selection panel over a list of special guns, its place in the list
// kept under "CarHD". Next and previous step within the list (no wrap) and show the entry on
// the showroom point; select saves "CarHD" for an owned gun; play puts the entry at the
// level's start.
//
// Entry n of the list is gun `firstGun` + n of the whole gun list (the special guns start at
// 14), so its ownership is the mark the main panel and the unlocks write.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/shooter/selection/GunPanel.h"

namespace zq::Strikeframe {

class SpecialVehicleSelect : public GunPanel {
 public:
  /// The gun-list index of the first entry.
  int firstGun = gunlist::kFirstSpecial;

  void start() override;

  void NextCar() { stepAndShow(+1); }
  void PrevCar() { stepAndShow(-1); }
  void SelectCar();
  void BuyCar();
  void InstaWeapons() { spawnIntoLevel(); }

  static void describe(Describer<SpecialVehicleSelect>& d);

 protected:
  int gunIndex(int entry) const override { return firstGun + entry; }

 private:
  void stepAndShow(int delta);
};

}  // namespace zq::Strikeframe
