/*
 * Copies density into the world's shared QualitySettings once, on awake; onDestroy clears only the
 * fog flag.
 */
#include "engine/render/SceneFog.h"

#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"

namespace zq {

void SceneFog::awake() {
  QualitySettings& quality = QualitySettings::of(world());
  quality.fog = true;
  quality.fogDensity = density;
}

void SceneFog::onDestroy() { QualitySettings::of(world()).fog = false; }

}  // namespace zq
