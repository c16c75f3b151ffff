/*
 * Adds 25 component types to the global registry, each under a string equal to its class name. The
 * one function holds the whole list, so a new selection component needs both its header above and
 * an add line below. The order of the lines carries no dependency between the types.
 */
#include "game/shooter/selection/RegisterSelection.h"

#include "engine/core/TypeRegistry.h"
#include "game/shooter/selection/CameraEnable.h"
#include "game/shooter/selection/CharacterAnimations.h"
#include "game/shooter/selection/ColorLoader.h"
#include "game/shooter/selection/ColorPicker.h"
#include "game/shooter/selection/CustomButtons.h"
#include "game/shooter/selection/DestroyGuns.h"
#include "game/shooter/selection/MouseLook1.h"
#include "game/shooter/selection/OnGunShift.h"
#include "game/shooter/selection/SimpleSmoothMouseLook.h"
#include "game/shooter/selection/ExtraGunLoader.h"
#include "game/shooter/selection/ExtraGunPanel.h"
#include "game/shooter/selection/T_Money.h"
#include "game/shooter/selection/T_Roof1.h"
#include "game/shooter/selection/UpgradeLoader.h"
#include "game/shooter/selection/VehicleSelect.h"
#include "game/shooter/selection/VehicleSpawn.h"
#include "game/shooter/selection/popUpLoaders_G.h"

namespace zq::Strikeframe {

// The strings are the names scene files refer to, so renaming a C++ class must leave its string as
// it is, or the scenes that use it must change too. GunPanel, the base of VehicleSelect, is not
// added here; only the panels built on it are. The popUpLoaders_G types start at 2, like the
// thresholds in OnGunShift, as gun 1 is the one a player begins with.
void registerSelectionComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<VehicleSelect>("VehicleSelect");
  r.add<T_Money>("T_Money");
  r.add<SpecialVehicleSelect>("SpecialVehicleSelect");
  r.add<SpecialVehicleLoader>("SpecialVehicleLoader");
  r.add<VehicleSpawn>("VehicleSpawn");
  r.add<popUpLoaders_G2>("popUpLoaders_G2");
  r.add<popUpLoaders_G3>("popUpLoaders_G3");
  r.add<popUpLoaders_G4>("popUpLoaders_G4");
  r.add<popUpLoaders_G5>("popUpLoaders_G5");
  r.add<popUpLoaders_G6>("popUpLoaders_G6");
  r.add<popUpLoaders_G7>("popUpLoaders_G7");
  r.add<popUpLoaders_G8>("popUpLoaders_G8");
  r.add<popUpLoaders_G9>("popUpLoaders_G9");
  r.add<popUpLoaders_G10>("popUpLoaders_G10");
  r.add<OnGunShift>("OnGunShift");
  r.add<CharacterAnimations>("CharacterAnimations");
  r.add<CameraEnable>("CameraEnable");
  r.add<DestroyGuns>("DestroyGuns");
  r.add<ColorPicker>("ColorPicker");
  r.add<ColorLoader>("ColorLoader");
  r.add<T_Roof1>("T_Roof1");
  r.add<CustomButtons>("CustomButtons");
  r.add<UpgradeLoader>("UpgradeLoader");
  r.add<SimpleSmoothMouseLook>("SimpleSmoothMouseLook");
  r.add<MouseLook1>("MouseLook1");
}

}  // namespace zq::Strikeframe
