// What a headless run reports of the target level it played, in the summary's "shooter"
// block: the level, the gun carried, the targets down and in the level, the coin total, and
// whether the finished ("won") or failed panel came up.
#pragma once

#include <nlohmann/json.hpp>

namespace zq {
class World;
}

namespace zq::Strikeframe {

/// Adds the level's figures to summary["shooter"] when a target level is being played.
void writeTargetLevelSummary(World& world, nlohmann::ordered_json& summary);

}  // namespace zq::Strikeframe
