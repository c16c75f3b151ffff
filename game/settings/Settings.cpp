/*
 * Fills the screen's controls from the preference store, then turns each change back into a stored
 * value and an effect. Most handlers write their key first and then call UpdateSettings, which has
 * the option read that key again, so the store carries the value from control to effect. Quality
 * and ambient sound are applied directly by their own handlers. Resolution, anti-aliasing, texture
 * limit and vertical sync end in the world's QualitySettings; the camera options go through the
 * scene's SettingsLoader.
 */
#include "game/settings/Settings.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "game/flow/PrefKeys.h"
#include "game/settings/SettingsLoader.h"
#include "game/settings/SettingsOptions.h"

namespace zq {
namespace {

// The options start() applies, in this order. Each string must match a name tested in
// UpdateSettings, where an unknown name has no effect and gives no error. Quality and ambient
// sound are not listed: start() shows their stored values but does not apply them.
constexpr std::string_view kStartOrder[] = {"Resolution", "AntiAliasing", "TextureSampler", "ColorGrading",
                                            "ShowFPS",    "Bloom",        "vSync",          "Shaft"};

}  // namespace

void Settings::start() {
  const PreferenceStore& prefs = world().prefs();
  const std::pair<Ref<Toggle>, std::string_view> toggles[] = {
      {AmbientSound, prefkey::AmbientSound}, {Shaft, prefkey::Shaft},     {colorGrading, prefkey::colorGrading},
      {bloom, prefkey::Bloom},               {ShowFPS, prefkey::ShowFPS}, {vSync, prefkey::vSync}};
  for (const auto& [toggle, key] : toggles) {
    // Set without notifying, so that showing a saved choice does not run the handler that would
    // save it again.
    if (Toggle* t = toggle.get()) t->setIsOnWithoutNotify(settings::toggleOn(prefs, key));
  }
  const std::pair<Ref<Dropdown>, std::string_view> dropdowns[] = {{qualityDrop, prefkey::Quality},
                                                                   {resolutionDrop, prefkey::Resolution},
                                                                   {antiAliasing, prefkey::AntiAliasing},
                                                                   {textureSampler, prefkey::TextureSampler}};
  for (const auto& [dropdown, key] : dropdowns) {
    if (Dropdown* d = dropdown.get()) {
      d->setValueWithoutNotify(prefs.readInt(key));
      d->refreshShownValue();
    }
  }
  for (std::string_view option : kStartOrder) UpdateSettings(option);
}

// The toggle is looked up after the wait, because it may be gone by the end of the frame; then
// nothing is saved or applied. The key and option are views read after the wait too, so the text
// they point to must outlive it.
Routine Settings::saveToggle(Ref<Toggle> toggle, std::string_view key, std::string_view option) {
  co_await endOfFrame();
  Toggle* t = toggle.get();
  if (!t) co_return;
  world().prefs().writeInt(key, settings::toggleValue(t->isOn()));
  // Must follow the write, because the option reads its value back from the store.
  UpdateSettings(option);
}

// Works at once instead of waiting for the end of the frame as the other toggles do. A missing
// toggle counts as off, so it stores the off value and stops the sound.
void Settings::Set_AmbientSound() {
  const bool on = AmbientSound && AmbientSound->isOn();
  world().prefs().writeInt(prefkey::AmbientSound, settings::toggleValue(on));
  SettingsLoader* loader = SettingsLoader::find(world());
  // With no loader or no sound assigned, the choice is still stored, and a SettingsLoader picks it
  // up when it next starts.
  if (AudioSource* ambient = loader ? loader->AmbiantSound.get() : nullptr) {
    if (on) {
      ambient->play();
    } else {
      ambient->stop();
    }
  }
}

void Settings::Set_Shaft() { startRoutine(saveToggle(Shaft, prefkey::Shaft, "Shaft")); }
void Settings::Set_colorGrading() { startRoutine(saveToggle(colorGrading, prefkey::colorGrading, "ColorGrading")); }
void Settings::Set_ShowFPS() { startRoutine(saveToggle(ShowFPS, prefkey::ShowFPS, "ShowFPS")); }
void Settings::Set_bloom() { startRoutine(saveToggle(bloom, prefkey::Bloom, "Bloom")); }
void Settings::Set_vSync() { startRoutine(saveToggle(vSync, prefkey::vSync, "vSync")); }

// UpdateSettings has no quality option, so the level is switched here directly. With 4 levels,
// indices 0 to 3 pass without a warning.
void Settings::SetQualityLevel(int index) {
  world().prefs().writeInt(prefkey::Quality, index);
  QualitySettings& quality = QualitySettings::of(world());
  const int levels = static_cast<int>(quality.levelNames().size());
  if (index < 0 || index >= levels) {
    Log::warning("settings: '{}' {} is not a quality level (0-{}); using the nearest", prefkey::Quality, index, levels - 1);
  }
  quality.setLevel(index);
}

void Settings::SetResolution(int index) {
  world().prefs().writeInt(prefkey::Resolution, index);
  UpdateSettings("Resolution");
}

void Settings::SetAntiAliasing(int index) {
  world().prefs().writeInt(prefkey::AntiAliasing, index);
  UpdateSettings("AntiAliasing");
}

void Settings::SetTextureSampler(int index) {
  world().prefs().writeInt(prefkey::TextureSampler, index);
  UpdateSettings("TextureSampler");
}

// Each check comes before the first assignment, so a refused entry leaves the size, the fullscreen
// flag and the cameras as they were.
void Settings::applyResolution() {
  const int i = world().prefs().readInt(prefkey::Resolution);
  // An entry needs both a width and a height, so the shorter list sets the count: with 5 widths
  // and 4 heights, index 4 is refused.
  const int count = static_cast<int>(std::min(resolutionListWidth.size(), resolutionListHeight.size()));
  if (i < 0 || i >= count) {
    Log::warning("settings: stored '{}' {} is not one of the {} resolutions; left as it is", prefkey::Resolution, i, count);
    return;
  }
  const int width = resolutionListWidth[static_cast<std::size_t>(i)];
  const int height = resolutionListHeight[static_cast<std::size_t>(i)];
  // Besides refusing a meaningless size, this keeps the aspect division below from dividing by
  // zero.
  if (width <= 0 || height <= 0) {
    Log::warning("settings: resolution {} is {} x {}; left as it is", i, width, height);
    return;
  }
  QualitySettings& quality = QualitySettings::of(world());
  quality.width = width;
  quality.height = height;
  // Applying a valid entry turns fullscreen on, whatever it was before.
  quality.fullscreen = true;
  // Every camera shows the entry's shape, so a 4:3 entry is not stretched to 16:9.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // Visits the cameras of the whole world, not just the loader's. A 1024 x 768 entry gives about
  // 1.33, a 1920 x 1080 entry about 1.78.
  world().forEachObject([aspect](SceneObject& o) {
    for (const auto& c : o.components()) {
      if (auto* camera = dynamic_cast<Camera*>(c.get())) camera->aspect = aspect;
    }
  });
}

// Options that act on the quality settings return before the loader is looked up, so they work in
// a scene without a loader or camera. The others need the loader's camera and are skipped when
// there is none.
void Settings::UpdateSettings(std::string_view name) {
  PreferenceStore& prefs = world().prefs();
  QualitySettings& quality = QualitySettings::of(world());
  if (name == "Resolution") return applyResolution();
  if (name == "AntiAliasing") return settings::applyAntiAliasing(prefs, quality);
  if (name == "TextureSampler") return settings::applyTextureLimit(prefs, quality);
  if (name == "vSync") return settings::applyVerticalSync(prefs, quality);
  SettingsLoader* loader = SettingsLoader::find(world());
  Camera* camera = loader ? loader->camera() : nullptr;
  if (!camera) return;
  if (name == "Shaft") settings::applyShafts(prefs, *camera);
  if (name == "ColorGrading") settings::applyColorGrading(prefs, *camera);
  if (name == "Bloom") settings::applyBloom(prefs, *camera);
  if (name == "ShowFPS") settings::applyFrameRateDisplay(prefs, *camera);
}

// Makes the controls, the resolution lists and the change handlers reachable by name.
// UpdateSettings is left out, so it is called from code. The names are plain strings and do not
// follow when a member is renamed.
void Settings::describe(Describer<Settings>& d) {
  d.field("AmbientSound", &Settings::AmbientSound)
      .field("Shaft", &Settings::Shaft)
      .field("colorGrading", &Settings::colorGrading)
      .field("bloom", &Settings::bloom)
      .field("ShowFPS", &Settings::ShowFPS)
      .field("vSync", &Settings::vSync)
      .field("resolutionDrop", &Settings::resolutionDrop)
      .field("qualityDrop", &Settings::qualityDrop)
      .field("antiAliasing", &Settings::antiAliasing)
      .field("textureSampler", &Settings::textureSampler)
      .field("resolutionListWidth", &Settings::resolutionListWidth)
      .field("resolutionListHeight", &Settings::resolutionListHeight)
      .operation("Set_AmbientSound", &Settings::Set_AmbientSound)
      .operation("Set_Shaft", &Settings::Set_Shaft)
      .operation("Set_colorGrading", &Settings::Set_colorGrading)
      .operation("Set_ShowFPS", &Settings::Set_ShowFPS)
      .operation("Set_bloom", &Settings::Set_bloom)
      .operation("Set_vSync", &Settings::Set_vSync)
      .operation("SetQualityLevel", &Settings::SetQualityLevel)
      .operation("SetResolution", &Settings::SetResolution)
      .operation("SetAntiAliasing", &Settings::SetAntiAliasing)
      .operation("SetTextureSampler", &Settings::SetTextureSampler);
}

}  // namespace zq
