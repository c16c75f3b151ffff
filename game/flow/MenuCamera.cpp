/*
 * Deactivates its own object at start when the current scene's name contains "Garage", matched
 * case-sensitively.
 */
#include "game/flow/MenuCamera.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace zq {

void MenuCamera::start() {
  if (world().scenes().currentName().find("Garage") != std::string::npos) object().setActive(false);
}

}  // namespace zq
