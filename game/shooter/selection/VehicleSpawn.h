// The garage's gun showroom over the whole gun list: it shows the gun saved under "CarID" when
// it wakes; next and previous step (no wrap) and save "CarID"; select, for an owned gun, opens
// the free range (`levelName`) behind the loading cover; buy with too few coins shows the shop
// link instead.
#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/shooter/selection/GunPanel.h"

namespace zq::Strikeframe {

class VehicleSpawn : public GunPanel {
 public:
  std::string levelName = "Day_Scene";

  void awake() override;

  void NextCar() { stepAndShow(+1); }
  void PrevCar() { stepAndShow(-1); }
  void SelectCar();
  void BuyCar();

  static void describe(Describer<VehicleSpawn>& d);

 private:
  void stepAndShow(int delta);
  void showGun();
};

}  // namespace zq::Strikeframe
