// Starts each scene with the saved settings: plays or stops the scene's ambient sound and sets
// the main camera's effects (sun shafts, bloom, colour grading) and frame-rate display from the
// store. Saved anti-aliasing, texture limit and vertical sync are applied too when stored;
// without them the engine's defaults stay. The settings screen reaches its camera through it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace zq {

class SettingsLoader : public Component {
 public:
  /// The scene's ambient sound.
  Ref<AudioSource> AmbiantSound;
  /// The camera with the effects; the camera of the object tagged "MainCamera" when unset.
  Ref<Camera> mainCamera;

  void start() override;
  /// The camera the settings apply to (null with a warning, once per scene, when there is none).
  Camera* camera();
  /// The scene's loader, or null.
  static SettingsLoader* find(World& world);

  static void describe(Describer<SettingsLoader>& d);

 private:
  bool warnedNoCamera_ = false;
};

}  // namespace zq
