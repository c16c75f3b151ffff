/*
 * Translates stored preferences into engine state, one function per option, each reading its own
 * key at the moment it is called. A caller that changes a choice must therefore write the store
 * first. Values out of range are treated differently: an anti-aliasing index is ignored, while the
 * texture limit and the volume are clamped. The volume is returned to the caller rather than
 * applied.
 */
#include "game/settings/SettingsOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/QualitySettings.h"
#include "game/flow/PrefKeys.h"
#include "game/settings/FrameRateDisplay.h"

namespace zq::settings {
namespace {

// toggleValue writes this and toggleOn tests for exactly this, so a stored 1 reads as off. A
// different number would make toggles that are already saved on read as off.
constexpr int kToggleOn = 3;
// Indexed by the stored choice: index 2 gives 4 samples. The range in the warning text is written
// by hand and has to follow the length of this table.
constexpr int kAntiAliasingSamples[] = {0, 2, 4, 8};

template <class Effect>
void enableEffect(Camera& camera, bool on) {
  if (Effect* e = camera.object().getComponent<Effect>()) e->setEnabled(on);
}

}  // namespace

bool toggleOn(const PreferenceStore& prefs, std::string_view key) { return prefs.readInt(key) == kToggleOn; }
int toggleValue(bool on) { return on ? kToggleOn : 0; }

void applyShafts(const PreferenceStore& prefs, Camera& camera) { enableEffect<SunShafts>(camera, toggleOn(prefs, prefkey::Shaft)); }
void applyColorGrading(const PreferenceStore& prefs, Camera& camera) {
  enableEffect<ColorGrading>(camera, toggleOn(prefs, prefkey::colorGrading));
}
void applyBloom(const PreferenceStore& prefs, Camera& camera) { enableEffect<Bloom>(camera, toggleOn(prefs, prefkey::Bloom)); }

void applyFrameRateDisplay(const PreferenceStore& prefs, Camera& camera) {
  const bool on = toggleOn(prefs, prefkey::ShowFPS);
  FrameRateDisplay* display = camera.object().getComponent<FrameRateDisplay>();
  // Asking for off when there is no display creates nothing; an existing one is reused in both
  // directions.
  if (on && !display) display = &camera.object().addComponent<FrameRateDisplay>();
  if (display) display->setEnabled(on);
}

void applyAntiAliasing(const PreferenceStore& prefs, QualitySettings& quality) {
  const int index = prefs.readInt(prefkey::AntiAliasing);
  if (index < 0 || index >= static_cast<int>(std::size(kAntiAliasingSamples))) {
    Log::warning("settings: stored '{}' {} is not an anti-aliasing choice (0-3); left as it is", prefkey::AntiAliasing, index);
    return;
  }
  quality.antiAliasing = kAntiAliasingSamples[index];
}

void applyTextureLimit(const PreferenceStore& prefs, QualitySettings& quality) {
  const int index = prefs.readInt(prefkey::TextureSampler);
  // An index of 7 becomes 3 and -1 becomes 0. The warning appears just when clamping changed the
  // value.
  const int limit = std::clamp(index, 0, kMaxTextureLimit);
  if (limit != index) {
    Log::warning("settings: stored '{}' {} is outside 0-{}; using {}", prefkey::TextureSampler, index, kMaxTextureLimit, limit);
  }
  quality.textureLimit = limit;
}

void applyVerticalSync(const PreferenceStore& prefs, QualitySettings& quality) {
  const int stored = prefs.readInt(prefkey::vSync);
  // Tests both values instead of calling toggleOn, so that a stored 1 leaves the sync as it is
  // rather than switching it off.
  if (stored == kToggleOn) quality.verticalSync = true;
  if (stored == 0) quality.verticalSync = false;
}

float storedVolume(const PreferenceStore& prefs) {
  const float v = prefs.readFloat(prefkey::GameVolume, 1.0f);
  // Phrased as being inside the range, because comparisons with NaN are false and it must fall
  // through to the repair below.
  if (v >= 0.0f && v <= 1.0f) return v;
  // NaN is caught first, since clamp would hand it back unchanged. So NaN gives 1, 1.5 gives 1 and
  // -0.2 gives 0.
  const float clamped = std::isnan(v) ? 1.0f : std::clamp(v, 0.0f, 1.0f);
  Log::warning("settings: stored '{}' {} is outside 0-1; using {}", prefkey::GameVolume, v, clamped);
  return clamped;
}

}  // namespace zq::settings
