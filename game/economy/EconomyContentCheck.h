// Content rules of the economy that the scene loader cannot see: prices that are negative,
// waits that are not positive, flight-time ranges that run backwards, skin entries without
// their "Lock", "Icon" and "BuyAmount" children, shop pages without a purchase key. The
// content checker runs them on every scene and template.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/LoadError.h"

namespace zq {

class Scene;

/// The economy's problems in `scene` (loaded from `file`), each naming the object and field.
std::vector<LoadError> economyContentProblems(const Scene& scene, const std::string& file);

}  // namespace zq
