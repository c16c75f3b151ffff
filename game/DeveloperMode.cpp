/*
 * Keeps one developer flag per world, made on first use and initially off.
 */
#include "game/DeveloperMode.h"

#include <memory>

#include "engine/core/World.h"

namespace zq {

DeveloperMode& DeveloperMode::of(World& world) {
  if (DeveloperMode* mode = world.service<DeveloperMode>()) return *mode;
  return world.ownService(std::make_unique<DeveloperMode>());
}

}  // namespace zq
