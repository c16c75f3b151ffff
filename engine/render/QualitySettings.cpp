/*
 * Holds the table of quality levels and the index of the chosen one. names_ mirrors levels_ by
 * position and is rebuilt with it. current() indexes the table unchecked, so the table must never
 * be empty and level_ must stay inside it; setLevel() and loadLevels() both clamp for that.
 */
#include "engine/render/QualitySettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/World.h"

namespace zq {

// Values follow the member order of QualityLevel. The initial level_ of 3 selects "High".
QualitySettings::QualitySettings()
    : levels_{{"Very Low", 0, 0.0f, 1, 256, 0, 2, true},   {"Low", 512, 30.0f, 1, 1024, 0, 1, true},
              {"Medium", 1024, 40.0f, 1, 2048, 0, 0, true}, {"High", 2048, 50.0f, 4, 4096, 2, 0, true},
              {"Very High", 2048, 70.0f, 4, 4096, 4, 0, true}, {"Ultra", 4096, 90.0f, 4, 8192, 8, 0, true}} {
  for (const QualityLevel& l : levels_) names_.push_back(l.name);
}

QualitySettings& QualitySettings::of(World& world) {
  if (QualitySettings* q = world.service<QualitySettings>()) return *q;
  return world.ownService(std::make_unique<QualitySettings>());
}

void QualitySettings::setLevel(int level, bool applyExpensiveChanges) {
  level_ = std::clamp(level, 0, static_cast<int>(levels_.size()) - 1);
  // Without the expensive changes the three options below keep their values, though current()
  // already describes the new level.
  if (!applyExpensiveChanges) return;
  antiAliasing = current().antiAliasing;
  textureLimit = current().textureLimit;
  verticalSync = current().verticalSync;
}

bool QualitySettings::loadLevels(const std::string& jsonText, std::string& error) {
  // Parsing without exceptions yields a discarded value on bad text, which the next check catches.
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array() ||
      doc["levels"].empty()) {
    error = "expected {\"levels\": [ ... ]} with at least one level";
    return false;
  }
  // Filled aside and swapped in at the end, so a bad level leaves the old table untouched.
  std::vector<QualityLevel> levels;
  for (const nlohmann::json& l : doc["levels"]) {
    if (!l.is_object() || !l.contains("name") || !l["name"].is_string()) {
      error = "level " + std::to_string(levels.size()) + " has no name";
      return false;
    }
    QualityLevel q;
    try {
      q.name = l["name"].get<std::string>();
      q.shadowMapSize = l.value("shadows", true) ? l.value("shadowMapSize", 1024) : 0;
      q.shadowDistance = l.value("shadowDistance", 40.0f);
      // Only 1 or 4 are possible: 2 and 3 become 1, 8 becomes 4.
      q.shadowTaps = l.value("shadowTaps", 1) >= 4 ? 4 : 1;
      q.particleLimit = l.value("particleLimit", q.particleLimit);
      q.antiAliasing = l.value("antiAliasing", 0);
      q.textureLimit = l.value("textureLimit", 0);
      q.verticalSync = l.value("verticalSync", true);
    } catch (const nlohmann::json::exception&) {
      error = "level '" + q.name + "' has a value of the wrong kind";
      return false;
    }
    if (q.shadowMapSize < 0 || q.shadowMapSize > 8192 || q.shadowDistance < 0.0f || q.particleLimit < 0) {
      error = "level '" + q.name + "' has a shadow size, distance or particle limit out of range";
      return false;
    }
    levels.push_back(std::move(q));
  }
  levels_ = std::move(levels);
  names_.clear();
  for (const QualityLevel& l : levels_) names_.push_back(l.name);
  // A shorter table may end before the chosen index: level 5 with three levels becomes 2.
  level_ = std::clamp(level_, 0, static_cast<int>(levels_.size()) - 1);
  return true;
}

}  // namespace zq
