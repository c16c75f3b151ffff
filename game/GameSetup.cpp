#include "game/GameSetup.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterComponents.h"

namespace zq {

GameSetup::GameSetup(World& world) : world_(world) { registerAllComponents(); }

bool GameSetup::loadContent(const std::string& contentDir) {
  const std::vector<LoadError> errors = world_.scenes().setContentDir(contentDir);
  for (const LoadError& e : errors) Log::error("{}", e.text());
  return errors.empty();
}

bool GameSetup::loadInputScript(const std::string& file) {
  Log::error("input scripts are not supported yet: {}", file);
  return false;
}

void GameSetup::writeSummary(nlohmann::json&) const {}

}  // namespace zq
