/*
 * Adds both component types to the global registry, keyed by strings that must match the type
 * names in scene files.
 */
#include "game/shooter/player/RegisterPlayerHealth.h"

#include "engine/core/TypeRegistry.h"
#include "game/shooter/player/FPSBody.h"
#include "game/shooter/player/PlayerHealth.h"

namespace zq::Strikeframe {

void registerPlayerHealthComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<PlayerHealth>("PlayerHealth");
  r.add<FPSBody>("FPSBody");
}

}  // namespace zq::Strikeframe
