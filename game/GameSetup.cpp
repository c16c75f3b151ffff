#include "game/GameSetup.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiEventSystem.h"
#include "game/RegisterComponents.h"

namespace zq {

GameSetup::GameSetup(World& world) : world_(world) {
  registerAllComponents();
  PhysicsWorld::install(world);
  UiEventSystem::install(world);  // installs the input system first, so widgets see this frame's input
}

bool GameSetup::loadContent(const std::string& contentDir) {
  const std::vector<LoadError> errors = world_.scenes().setContentDir(contentDir);
  for (const LoadError& e : errors) Log::error("{}", e.text());
  return errors.empty();
}

bool GameSetup::loadInputScript(const std::string& file) {
  auto script = std::make_unique<ScriptedInput>();
  std::string error;
  if (!script->loadFile(file, error)) {
    Log::error("{}", error);
    return false;
  }
  InputSystem::install(world_).setSource(std::move(script));
  return true;
}

void GameSetup::writeSummary(nlohmann::json&) const {}

}  // namespace zq
