/*
 * Gathers the shooter's registration in one call. The components named here go straight into the
 * global registry, and the other groups add theirs through their own functions, so a new group
 * needs its call added here.
 */
#include "game/shooter/RegisterShooter.h"

#include "engine/core/TypeRegistry.h"
#include "game/shooter/input/InputAdapter.h"
#include "game/shooter/input/StandaloneController.h"
#include "game/shooter/inventory/RegisterInventory.h"
#include "game/shooter/levels/RegisterLevels.h"
#include "game/shooter/selection/RegisterSelection.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/player/RegisterPlayerHealth.h"
#include "game/shooter/spawn/RegisterSpawn.h"
#include "game/shooter/utility/Marking.h"
#include "game/shooter/weapons/RegisterWeapons.h"

namespace zq::Strikeframe {

void registerShooterComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<InputAdapter>("InputAdapter");
  r.add<StandaloneController>("StandaloneController");
  // The name drops the Utility namespace, so another type called Marking would need a different
  // string.
  r.add<Utility::Marking>("Marking");
  r.add<FPController>("FPController");
  registerWeaponComponents();
  registerInventoryComponents();
  registerPlayerHealthComponents();
  registerLevelComponents();
  registerSelectionComponents();
  registerSpawnComponents();
}

}  // namespace zq::Strikeframe
