/*
 * Adds three component types to the global registry, each under a fixed name; the last comes from
 * the UI namespace.
 */
#include "game/shooter/spawn/RegisterSpawn.h"

#include "engine/core/TypeRegistry.h"
#include "game/shooter/spawn/Grenade.h"
#include "game/shooter/spawn/SpawnManager.h"
#include "game/shooter/ui/MenuManager.h"

namespace zq::Strikeframe {

void registerSpawnComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<SpawnManager>("SpawnManager");
  r.add<Grenade>("Grenade");
  r.add<UI::MenuManager>("MenuManager");
}

}  // namespace zq::Strikeframe
