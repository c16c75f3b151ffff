/*
 * Prepares a world for the game, loads its content and reports how a run ended. The constructor
 * installs the systems and services in an order that matters, since it decides what a step can see
 * of the same frame. loadContent() and loadInputScript() then work on those services, so they come
 * after construction. writeSummary() only reads the world and fills a JSON object, with a part of
 * its own for the shooter's player.
 */
#include "game/GameSetup.h"

#include <cmath>
#include <filesystem>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/online/RemoteConfig.h"
#include "engine/ui/popups/AlertOverlay.h"
#include "engine/ui/popups/PopupKit.h"
#include "engine/log/Log.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/RegisterComponents.h"
#include "game/ball/BallController.h"
#include "game/flow/PrefKeys.h"
#include "game/services/ServicesSettings.h"
#include "game/shooter/ai/AIHealth.h"
#include "game/shooter/input/InputAdapter.h"
#include "game/shooter/levels/LevelSummary.h"
#include "game/shooter/player/FPController.h"
#include "game/shooter/player/PlayerHealth.h"
#include "game/shooter/spawn/SpawnManager.h"
#include "game/shooter/weapons/WeaponIdentifier.h"
#include "game/shooter/weapons/WeaponReloadSystem.h"

namespace zq {

GameSetup::GameSetup(World& world) : world_(world) {
  // Comes before any content is loaded, because scene data names component types that are looked
  // up in the registry.
  registerAllComponents();
  PhysicsWorld::install(world);
  UiEventSystem::install(world);  // installs the input system first, so widgets see this frame's input
  MainThreadQueue::of(world);
  Device::of(world);
  // From here on the device's alerts are drawn with the engine's widgets.
  AlertOverlay::install(world);
  LocalAdNetwork::install(world);
  InputManager::InstallStep(world);  // after the widgets, so named controls see the on-screen controls of the frame
  Tweens::of(world);
}

// Scene errors are logged but don't stop the loading: services and quality levels are still read,
// and the result is false at the end.
bool GameSetup::loadContent(const std::string& contentDir, const ServiceFiles& services) {
  const std::vector<LoadError> errors = world_.scenes().setContentDir(contentDir);
  for (const LoadError& e : errors) Log::error("{}", e.text());
  const std::filesystem::path serviceDir = std::filesystem::path(contentDir) / "services";
  ServicesSettings::of(world_).load(world_, (serviceDir / "services.json").string());
  // The network was installed by the constructor; this call reaches it to load its settings. A
  // path given in `services` takes the place of the file in the content folder, here and for the
  // remote config.
  LocalAdNetwork::install(world_).loadSettings(
      services.adNetwork.empty() ? (serviceDir / "ad-network.json").string() : services.adNetwork);
  RemoteConfig::of(world_).setServerFile(
      services.remoteConfig.empty() ? (serviceDir / "remote-config.json").string() : services.remoteConfig);
  // The quality levels' table; without the file the built-in one stays.
  const std::string qualityFile = contentDir + "/quality.json";
  std::string text;
  std::string error;
  // A missing file is no error. The parse runs only after a successful read, so when the read
  // fails `error` is still empty and the log says "unreadable".
  if (std::filesystem::exists(qualityFile) &&
      (!readTextFile(qualityFile, text) || !QualitySettings::of(world_).loadLevels(text, error))) {
    Log::error("{}: {}; the built-in quality levels stay", qualityFile, error.empty() ? "unreadable" : error);
    return false;
  }
  return errors.empty();
}

// The script becomes the input source only once it has loaded; on failure the current source stays
// in place.
bool GameSetup::loadInputScript(const std::string& file) {
  auto script = std::make_unique<ScriptedInput>();
  std::string error;
  if (!script->loadFile(file, error)) {
    Log::error("{}", error);
    return false;
  }
  // The input system takes over ownership of the script.
  InputSystem::install(world_).setSource(std::move(script));
  return true;
}

void GameSetup::writeSummary(nlohmann::ordered_json& summary) const {
  PreferenceStore& prefs = world_.prefs();
  // Passing true also finds a ball whose object is inactive at the end of the run.
  const BallController* ball = world_.findObjectOfType<BallController>(true);
  // Null means there was no ball, which a health of 0 could not tell apart; the flags and the
  // respawn count simply fall back to false and 0.
  summary["health"] = ball ? nlohmann::ordered_json(ball->health) : nlohmann::ordered_json(nullptr);
  summary["won"] = ball && ball->levelWon();
  summary["game_over"] = ball && ball->gameOverShown();
  summary["diamond"] = prefs.readInt(prefkey::Diamond);
  summary["total_diamond"] = prefs.readInt(prefkey::TotalDiamond);
  summary["respawns"] = ball ? ball->respawnCount() : 0;
  // Without the ad network the "ads" key is left out altogether.
  if (const LocalAdNetwork* ads = world_.service<LocalAdNetwork>()) {
    summary["ads"] = {{"interstitials", ads->interstitialsShown()},
                      {"rewarded", ads->rewardedShown()},
                      {"rewards", ads->rewardsPaid()},
                      {"banner", ads->bannerVisible()}};
  }
  nlohmann::ordered_json popups = nlohmann::ordered_json::object();
  // The map is sorted by name and the ordered JSON keeps that order, so the same counts give the
  // same text whatever the order of showing.
  for (const auto& [name, count] : PopupHistory::of(world_).shown) popups[name] = count;
  summary["popups"] = std::move(popups);
  // The player is the controller that takes input (also while his object is down); a gun
  // panel's preview is a player held still, with its controller switched off.
  for (const Strikeframe::FPController* player : world_.findObjectsOfType<Strikeframe::FPController>(true)) {
    if (!player->enabled()) continue;
    writeShooterSummary(*player, summary);
    // Only the first enabled controller is reported, so there is at most one "shooter" part.
    break;
  }
  // Written whether or not a player was found.
  Strikeframe::writeTargetLevelSummary(world_, summary);
}

void GameSetup::writeShooterSummary(const Strikeframe::FPController& player, nlohmann::ordered_json& summary) {
  const glm::vec3 p = player.transform().position();
  const CharacterController* cc = player.FPCharacterController();
  nlohmann::ordered_json shooter;
  // Centimetres are plenty to say where a run ended, and keep the line readable.
  const auto rounded = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0 + 0.0; };  // no "-0"
  // For example 1.237 becomes 1.24. A value of -0.004 rounds to -0, which adding 0.0 turns into
  // plain 0.
  shooter["position"] = {rounded(p.x), rounded(p.y), rounded(p.z)};
  // A player without a character controller counts as not grounded.
  shooter["grounded"] = cc && cc->isGrounded();
  shooter["on_ladder"] = player.m_FPClimb.OnLadder();
  shooter["input_device"] = Strikeframe::InputAdapter::IsUsingJoystick() ? "Joystick" : "KeyboardAndMouse";
  // The weapon in hand (the active one under the player), its magazine and reserve.
  const auto* held = player.object().getComponentInChildren<Strikeframe::WeaponIdentifier>();
  // There may be no weapon in hand, and the identifier itself may have none, so each step is
  // checked for null.
  const Strikeframe::Weapon* weapon = held ? held->GetWeapon() : nullptr;
  // The reload system is looked up on the very object that carries the identifier.
  const auto* reload = held ? held->object().getComponent<Strikeframe::WeaponReloadSystem>() : nullptr;
  // These three keys are present in every shooter part, with null where there is no weapon or
  // reload system.
  shooter["weapon"] = weapon ? nlohmann::ordered_json(weapon->displayName) : nlohmann::ordered_json();
  shooter["magazine"] = reload ? nlohmann::ordered_json(reload->BulletCount()) : nlohmann::ordered_json();
  shooter["reserve"] = reload ? nlohmann::ordered_json(reload->ClipCount()) : nlohmann::ordered_json();
  int down = 0;
  for (const auto* dummy : player.world().findObjectsOfType<Strikeframe::AI::AIHealth>()) down += dummy->IsAlive() ? 0 : 1;
  shooter["dummies_down"] = down;
  // Unlike the weapon keys, "health" is left out when the player's object has no such component.
  if (const auto* health = player.object().getComponent<Strikeframe::PlayerHealth>()) shooter["health"] = health->Health();
  shooter["respawns"] = Strikeframe::SpawnManager::respawnsIn(player.world());
  // Moved in last, once every field is filled, as `shooter` is empty of use afterwards.
  summary["shooter"] = std::move(shooter);
}

}  // namespace zq
