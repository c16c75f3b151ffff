#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/World.h"

namespace zq {

QualitySettings& QualitySettings::of(World& world) {
  if (QualitySettings* q = world.service<QualitySettings>()) return *q;
  return world.ownService(std::make_unique<QualitySettings>());
}

void QualitySettings::setLevel(int level) {
  level_ = std::clamp(level, 0, static_cast<int>(names_.size()) - 1);
}

}  // namespace zq
