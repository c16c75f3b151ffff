/*
 * Enters four component types in the global registry under fixed strings; renaming a class leaves
 * its registered name as it was, and the UI namespace is not part of it.
 */
#include "game/shooter/inventory/RegisterInventory.h"

#include "engine/core/TypeRegistry.h"
#include "game/shooter/animation/WeaponAnimationSystem.h"
#include "game/shooter/inventory/PlayerInventory.h"
#include "game/shooter/ui/Crosshair.h"
#include "game/shooter/ui/HUDManager.h"

namespace zq::Strikeframe {

void registerInventoryComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<PlayerInventory>("PlayerInventory");
  r.add<WeaponAnimationSystem>("WeaponAnimationSystem");
  r.add<UI::Crosshair>("Crosshair");
  r.add<UI::HUDManager>("HUDManager");
}

}  // namespace zq::Strikeframe
