// The settings screen: six toggles and four dropdowns showing the saved choices, each saved
// and applied as soon as it changes. A toggle's key is written at the end of the frame it was
// flipped in, once its state has settled. The effects go to the scene's SettingsLoader camera.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"

namespace zq {

class Settings : public Component {
 public:
  Ref<Toggle> AmbientSound, Shaft, colorGrading, bloom, ShowFPS, vSync;
  Ref<Dropdown> resolutionDrop, qualityDrop, antiAliasing, textureSampler;
  /// Pixel size of each resolution entry.
  std::vector<int> resolutionListWidth, resolutionListHeight;

  void start() override;

  void Set_AmbientSound();
  void Set_Shaft();
  void Set_colorGrading();
  void Set_ShowFPS();
  void Set_bloom();
  void Set_vSync();
  /// Saves the level and switches to it without its expensive changes (anti-aliasing and the
  /// like stay).
  void SetQualityLevel(int index);
  void SetResolution(int index);
  void SetAntiAliasing(int index);
  void SetTextureSampler(int index);

  /// Applies one option by name: "Resolution", "AntiAliasing", "TextureSampler",
  /// "ColorGrading", "ShowFPS", "Bloom", "vSync" or "Shaft".
  void UpdateSettings(std::string_view name);

  static void describe(Describer<Settings>& d);

 private:
  Routine saveToggle(Ref<Toggle> toggle, std::string_view key, std::string_view option);
  void applyResolution();
};

}  // namespace zq
