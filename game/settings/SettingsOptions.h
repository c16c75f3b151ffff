// Applying the saved graphics and sound choices: shared by the settings screen, which applies
// every option, and the settings loader each scene starts with. A value outside its list is
// reported with one warning naming its key and is never written back.
#pragma once

#include <string_view>

namespace zq {

class Camera;
class PreferenceStore;
class QualitySettings;

namespace settings {

/// Toggles are stored as 3 (on); anything else, absent included, is off.
bool toggleOn(const PreferenceStore& prefs, std::string_view key);
/// Toggle key to store for a state.
int toggleValue(bool on);

/// Sun shafts, colour grading and bloom of the camera, and its object's frame-rate display,
/// each on exactly when its toggle reads on. A missing effect is skipped.
void applyShafts(const PreferenceStore& prefs, Camera& camera);
void applyColorGrading(const PreferenceStore& prefs, Camera& camera);
void applyBloom(const PreferenceStore& prefs, Camera& camera);
void applyFrameRateDisplay(const PreferenceStore& prefs, Camera& camera);

/// Multisample count for "AntiAliasing" index 0-3 (0, 2, 4, 8); other indices leave it.
void applyAntiAliasing(const PreferenceStore& prefs, QualitySettings& quality);
/// "TextureSampler" as the texture limit (0 full size, each step halves; clamped).
void applyTextureLimit(const PreferenceStore& prefs, QualitySettings& quality);
/// "vSync" stored 3 syncs every vertical blank, 0 not at all; other values leave it.
void applyVerticalSync(const PreferenceStore& prefs, QualitySettings& quality);

/// The largest texture limit a level may ask for (an eighth of the size).
inline constexpr int kMaxTextureLimit = 3;
/// "GameVolume": 1 when absent; NaN or outside 0-1 is clamped with a warning.
float storedVolume(const PreferenceStore& prefs);

}  // namespace settings
}  // namespace zq
