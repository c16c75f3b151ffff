/*
 * Turns three saved upgrade choices into values through pick, once at start, using the gun stored
 * under CarID. Scenes whose name contains "Garage" or "Menu" are skipped, which leaves the chosen
 * values at 0.
 */
#include "game/shooter/selection/UpgradeLoader.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/PrefKeys.h"

namespace zq::Strikeframe {

namespace {

float pick(const std::vector<float>& table, const std::string& key, const PreferenceStore& prefs,
           const SceneObject& self) {
  const int choice = prefs.readInt(key);
  // With three entries, choices 0 to 2 return a value; 3, -1 or any choice against an empty table
  // logs a warning and gives 0.
  if (choice >= 0 && static_cast<std::size_t>(choice) < table.size()) return table[static_cast<std::size_t>(choice)];
  Log::warning("UpgradeLoader on '{}': {} is {}, outside its table of {}", self.path(), key, choice, table.size());
  return 0.0f;
}

}  // namespace

void UpgradeLoader::start() {
  const std::string& scene = world().scenes().currentName();
  if (scene.find("Garage") != std::string::npos || scene.find("Menu") != std::string::npos) return;
  const PreferenceStore& prefs = world().prefs();
  const int gun = prefs.readInt(prefkey::CarID);
  chosenEnginePower = pick(enginePower, prefkey::Engine(gun), prefs, object());
  chosenMaxSpeed = pick(maxSpeed, prefkey::Speed(gun), prefs, object());
  chosenBrake = pick(brakeUpgrade, prefkey::Brake(gun), prefs, object());
}

}  // namespace zq::Strikeframe
