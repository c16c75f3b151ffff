/*
 * Collects the level's figures from its counter, the saved preferences, the gun tags and
 * LevelOutcome into one JSON block.
 */
#include "game/shooter/levels/LevelSummary.h"

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/PrefKeys.h"
#include "game/shooter/levels/GunTags.h"
#include "game/shooter/levels/LevelOutcome.h"
#include "game/shooter/levels/TargetCount.h"

namespace zq::Strikeframe {

void writeTargetLevelSummary(World& world, nlohmann::ordered_json& summary) {
  const TargetCount* level = world.findObjectOfType<TargetCount>();
  // Leaves before summary["shooter"] is touched, as indexing would create the key.
  if (!level) return;
  const PreferenceStore& prefs = world.prefs();
  nlohmann::ordered_json& shooter = summary["shooter"];
  shooter["level_id"] = prefs.readInt(prefkey::LevelID);
  // Stays null when no gun tag is present; otherwise the first match in kAll order is reported.
  shooter["gun"] = nullptr;
  for (std::string_view tag : guntag::kAll) {
    if (guntag::present(world, tag)) {
      shooter["gun"] = std::string(tag);
      break;
    }
  }
  shooter["targets"] = level->targetValue;
  shooter["total_targets"] = level->totalTargetValue;
  shooter["coins"] = prefs.readInt(prefkey::Coins);
  const LevelOutcome& outcome = LevelOutcome::of(world);
  // The claim comes before the panel, so a run that ends between the two reports neither won nor
  // failed.
  shooter["won"] = outcome.won() && outcome.resultPanelShown();
  shooter["failed"] = outcome.failed() && outcome.resultPanelShown();
}

}  // namespace zq::Strikeframe
