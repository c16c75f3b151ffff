/*
 * Applies the stored choices when a scene starts and gives the settings screen the camera they act
 * on. start() handles the ambient sound, then the camera effects, then the quality values, and a
 * missing sound or camera skips just its own step. camera() keeps what it finds in mainCamera,
 * while find() searches the world on each call.
 */
#include "game/settings/SettingsLoader.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "game/flow/PrefKeys.h"
#include "game/settings/SettingsOptions.h"

namespace zq {

void SettingsLoader::start() {
  PreferenceStore& prefs = world().prefs();
  if (AudioSource* ambient = AmbiantSound.get()) {
    if (settings::toggleOn(prefs, prefkey::AmbientSound)) {
      ambient->play();
    } else {
      ambient->stop();
    }
  }
  if (Camera* c = camera()) {
    settings::applyShafts(prefs, *c);
    settings::applyBloom(prefs, *c);
    // Grading and the frame-rate display hold from scene to scene like the other two effects.
    settings::applyColorGrading(prefs, *c);
    settings::applyFrameRateDisplay(prefs, *c);
  }
  // A choice made on the settings screen holds after a restart; never chosen, the engine's
  // defaults stay.
  QualitySettings& quality = QualitySettings::of(world());
  // An absent key would still be read as an index and could replace the engine's default, hence
  // the contains() test before each of these.
  if (prefs.contains(prefkey::AntiAliasing)) settings::applyAntiAliasing(prefs, quality);
  if (prefs.contains(prefkey::TextureSampler)) settings::applyTextureLimit(prefs, quality);
  if (prefs.contains(prefkey::vSync)) settings::applyVerticalSync(prefs, quality);
}

// An assigned camera wins over the tag. A tagged object that has no Camera leaves the reference
// empty and counts as no camera, so the search runs again on the next call.
Camera* SettingsLoader::camera() {
  if (!mainCamera.get()) {
    if (SceneObject* tagged = world().findWithTag("MainCamera")) mainCamera = tagged->getComponent<Camera>();
  }
  if (!mainCamera.get() && !warnedNoCamera_) {
    warnedNoCamera_ = true;
    Log::warning("settings: no camera tagged 'MainCamera' in this scene; its effects stay as they are");
  }
  return mainCamera.get();
}

SettingsLoader* SettingsLoader::find(World& world) {
  SettingsLoader* found = nullptr;
  world.forEachObject([&found](SceneObject& o) {
    // The visit goes on through the remaining objects, so this test keeps the first loader found
    // from being replaced.
    if (!found) found = o.getComponent<SettingsLoader>();
  });
  return found;
}

void SettingsLoader::describe(Describer<SettingsLoader>& d) {
  d.field("AmbiantSound", &SettingsLoader::AmbiantSound).field("mainCamera", &SettingsLoader::mainCamera);
}

}  // namespace zq
