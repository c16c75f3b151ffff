/*
 * Checks a loaded scene against content rules and returns each breach as a LoadError, an empty
 * list meaning none was found. One pass over the objects tallies targets per counter, collects the
 * counters, counts the label names and checks the gun panels on the spot. The counters are
 * compared with their tallies only after that pass, since a target may come later in the scene
 * than the counter it points to.
 */
#include "game/shooter/levels/LevelContentCheck.h"

#include <map>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/shooter/levels/Destructable.h"
#include "game/shooter/levels/TargetCount.h"
#include "game/shooter/selection/GunShowroom.h"
#include "game/shooter/selection/ExtraGunPanel.h"
#include "game/shooter/selection/VehicleSelect.h"
#include "game/shooter/selection/VehicleSpawn.h"

namespace zq::Strikeframe {
namespace {

// Tests the three lists one by one, so a panel with two wrong lengths gives two errors, each
// naming its own field.
void checkWholeList(const GunPanel& panel, const char* type, const std::string& file, std::vector<LoadError>& out) {
  const std::pair<const char*, std::size_t> lists[] = {
      {"vehicles", panel.vehicles.size()}, {"Values", panel.Values.size()}, {"gunNames", panel.gunNames.size()}};
  for (const auto& [field, size] : lists) {
    if (size == static_cast<std::size_t>(gunlist::kCount)) continue;
    out.push_back(LoadError{file, panel.object().path(), std::string(type) + "." + field,
                            std::to_string(size) + " entries; the gun list has " + std::to_string(gunlist::kCount)});
  }
}

// Unlike the whole-list panels, this tab holds only a run of guns beginning at firstGun. Its three
// lists must therefore match each other in length, not the full gun count.
void checkSpecialList(const SpecialVehicleSelect& tab, const std::string& file, std::vector<LoadError>& out) {
  const std::size_t entries = tab.vehicles.size();
  if (tab.Values.size() != entries || tab.gunNames.size() != entries) {
    out.push_back(LoadError{file, tab.object().path(), "SpecialVehicleSelect.vehicles",
                            std::to_string(entries) + " guns with " + std::to_string(tab.Values.size()) +
                                " prices and " + std::to_string(tab.gunNames.size()) + " names"});
  }
  // The run must end inside the gun list. With 18 guns, firstGun 14 and 4 entries give 18 and
  // pass; firstGun 15 gives 19 and is reported as guns 15 to 18.
  if (tab.firstGun < 0 || tab.firstGun + static_cast<int>(entries) > gunlist::kCount) {
    out.push_back(LoadError{file, tab.object().path(), "SpecialVehicleSelect.firstGun",
                            "guns " + std::to_string(tab.firstGun) + " to " +
                                std::to_string(tab.firstGun + static_cast<int>(entries) - 1) +
                                " are not all in the gun list of " + std::to_string(gunlist::kCount)});
  }
}

}  // namespace

std::vector<LoadError> targetLevelContentProblems(const Scene& scene, const std::string& file) {
  std::vector<LoadError> problems;
  std::map<const TargetCount*, int> targets;
  std::vector<const TargetCount*> counters;
  std::map<std::string, int> labels = {{"Targets", 0}, {"TotalTargets", 0}, {"CoinText", 0}};
  for (const auto& object : scene.objects()) {
    if (auto it = labels.find(object->name()); it != labels.end()) ++it->second;
    // A target without a counter is left out of the tally.
    if (const auto* target = object->getComponent<Destructable>(); target && target->targetCount) {
      ++targets[target->targetCount.get()];
    }
    if (const auto* counter = object->getComponent<TargetCount>()) counters.push_back(counter);
    if (const auto* panel = object->getComponent<VehicleSelect>()) checkWholeList(*panel, "VehicleSelect", file, problems);
    if (const auto* panel = object->getComponent<VehicleSpawn>()) checkWholeList(*panel, "VehicleSpawn", file, problems);
    if (const auto* tab = object->getComponent<SpecialVehicleSelect>()) checkSpecialList(*tab, file, problems);
  }
  for (const TargetCount* counter : counters) {
    // The map yields 0 for a counter that no target points to.
    const int count = targets[counter];
    // A total of 0 with 0 targets matches but is still reported, because a level needs at least
    // one target.
    if (counter->totalTargetValue == count && count >= 1) continue;
    problems.push_back(LoadError{file, counter->object().path(), "TargetCount.totalTargetValue",
                                 std::to_string(counter->totalTargetValue) + ", but the level has " +
                                     std::to_string(count) + " targets counting on it"});
  }
  // The label names matter only to a level counter, so scenes without one may repeat them freely.
  if (!counters.empty()) {
    for (const auto& [name, count] : labels) {
      if (count <= 1) continue;
      problems.push_back(LoadError{file, name, "", std::to_string(count) +
                                                       " objects carry this name; the level counter takes the first"});
    }
  }
  return problems;
}

}  // namespace zq::Strikeframe
