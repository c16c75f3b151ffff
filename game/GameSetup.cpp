#include "game/GameSetup.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/RegisterComponents.h"
#include "game/ball/BallController.h"
#include "game/flow/PrefKeys.h"

namespace zq {

GameSetup::GameSetup(World& world) : world_(world) {
  registerAllComponents();
  PhysicsWorld::install(world);
  UiEventSystem::install(world);  // installs the input system first, so widgets see this frame's input
  InputManager::InstallStep(world);  // after the widgets, so named controls see the on-screen controls of the frame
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

void GameSetup::writeSummary(nlohmann::ordered_json& summary) const {
  PreferenceStore& prefs = world_.prefs();
  const BallController* ball = world_.findObjectOfType<BallController>(true);
  summary["health"] = ball ? nlohmann::ordered_json(ball->health) : nlohmann::ordered_json(nullptr);
  summary["won"] = ball && ball->levelWon();
  summary["game_over"] = ball && ball->gameOverShown();
  summary["diamond"] = prefs.readInt(prefkey::Diamond);
  summary["total_diamond"] = prefs.readInt(prefkey::TotalDiamond);
  summary["respawns"] = ball ? ball->respawnCount() : 0;
}

}  // namespace zq
