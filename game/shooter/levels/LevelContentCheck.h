// Content rules of the target levels and the gun panels that the scene loader cannot see: a
// level's target total that is not the number of its targets, a second object named like one
// of the level's counter labels ("Targets", "TotalTargets", "CoinText", which the counter finds
// by name), and gun lists without an entry, a price and a name for each of the 18 guns. The
// content checker runs them on every scene.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace zq {
class Scene;
}

namespace zq::Strikeframe {

std::vector<LoadError> targetLevelContentProblems(const Scene& scene, const std::string& file);

}  // namespace zq::Strikeframe
